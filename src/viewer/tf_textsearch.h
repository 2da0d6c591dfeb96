#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The find-in-document dialog: a text (with the history of texts searched) or an article number,
// and whether case matters. Its answer is one string: empty when cancelled, "стаття N" for an
// article, the text preceded by the character 15 when case matters, else the text.
class TF_TextSearch : public QDialog
{
    Q_OBJECT

public:
    explicit TF_TextSearch(QWidget *parent = nullptr);

    static constexpr QChar CaseMark = QChar(15);

    // Shows the dialog modally (the boxes emptied, the text box focused) and gives its answer.
    QString ask();
    QString answer() const;

    QComboBox *textBox() const { return m_text; }
    QSpinBox *numberBox() const { return m_number; }
    QRadioButton *byNumber() const { return m_byNumber; }
    QCheckBox *caseBox() const { return m_case; }
    // The history shared by every viewer of the program.
    static QStringList &history();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QComboBox *m_text = nullptr;
    QSpinBox *m_number = nullptr;
    QRadioButton *m_byText = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QCheckBox *m_case = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Asks for the text to find in a document. The viewer asks through this, so that a test can answer
// in place of the user.
class TFindPrompt
{
public:
    virtual ~TFindPrompt() = default;
    // The answer as the dialog gives it; empty when nothing is to be found.
    virtual QString askText(QWidget *parent) = 0;
};

// The user answers in the find dialog.
class TFindDialogPrompt : public TFindPrompt
{
public:
    QString askText(QWidget *parent) override;
};
