#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The question where an export goes when a collection file of earlier exports exists: into it
// ("Открытый", 6), into a new file ("Новый", 7), or nowhere ("Отмена", 2; Esc and the close
// button too), and whether to do so always.
class TF_WordExportQuestion : public QDialog
{
    Q_OBJECT

public:
    enum Answer { Cancel = 2, Open = 6, New = 7 };

    TF_WordExportQuestion(const QString &collectionFile, QWidget *parent = nullptr);

    bool always() const;

    // Shows the question modally: the answer, and whether the box was ticked.
    static int AskExportTarget(const QString &collectionFile, QWidget *parent, bool *always);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QString m_file;
    QLabel *m_label = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_cancel = nullptr;
    QCheckBox *m_always = nullptr;
};
