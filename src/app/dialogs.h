#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// "Выход": confirms closing the program; the box switches the question off.
class TF_Exit : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Exit(bool askExit, QWidget *parent = nullptr);
    // The "AskExit" value the dialog leaves: the opposite of its box.
    bool askExit() const;

    QPushButton *btYes = nullptr;
    QPushButton *btNo = nullptr;
    QCheckBox *chbAskExit = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_question = nullptr;
};

// A yes/no question with "Да" as the default and Escape as "Нет".
class TF_MessageBox : public QDialog
{
    Q_OBJECT

public:
    TF_MessageBox(const QString &caption, const QString &question, QWidget *parent = nullptr);

    QLabel *lMsg = nullptr;
    QPushButton *btYes = nullptr;
    QPushButton *btNo = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

// QDialog::Accepted for "Да", QDialog::Rejected for "Нет", Escape or closing the window.
int AskYesNo(const QString &caption, const QString &question, QWidget *parent = nullptr);
