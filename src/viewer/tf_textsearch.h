#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// The find-in-document dialog: a text (with the history of texts searched) or an article number,
// and whether case matters. Its answer is one string: empty when cancelled, "стаття N" for an
// article, the text preceded by the character 15 when case matters, else the text.
class TF_TextSearch : public QDialog
{
    Q_OBJECT

public:
    explicit TF_TextSearch(int language, QWidget *parent = nullptr);

    static constexpr QChar CaseMark = QChar(15);

    // Shows the dialog modally (the boxes emptied, the text box focused) and gives its answer.
    QString ask();
    QString answer() const;

    QComboBox *textBox() const { return CmbText; }
    QSpinBox *numberBox() const { return EdStat; }
    QRadioButton *byNumber() const { return m_byNumber; }
    QCheckBox *caseBox() const { return m_case; }
    // The history shared by every viewer of the program.
    static QStringList &history();

private:
    QComboBox *CmbText = nullptr;
    QSpinBox *EdStat = nullptr;
    QRadioButton *m_byText = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QCheckBox *m_case = nullptr;
};
