#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Добавление раздела": asks for the name of a new section. "Добавить" closes it only with a name.
class TF_AddFolder : public QDialog
{
    Q_OBJECT

public:
    explicit TF_AddFolder(const QString &caption, QWidget *parent = nullptr);

    QString name() const;

    QLabel *lPrompt = nullptr;
    QLineEdit *eName = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void tryAccept();
};
