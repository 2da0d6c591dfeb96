#pragma once

#include "baselist.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Смена базы": the bases of "Inf/" sorted by LEVEL, the chosen one's description below them.
class TF_SelectBase : public QDialog
{
    Q_OBJECT

public:
    TF_SelectBase(const QList<BaseListItem> &items, int selected, QWidget *parent = nullptr);

    QString selectedFile() const;

    QListWidget *lvBaseInfo = nullptr;
    QPlainTextEdit *memoBaseInfo = nullptr;
    QCheckBox *cbAutoOpenBase = nullptr;
    QCheckBox *cbChangeBasePath = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btCancel = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showItem(int row);
    void retranslate();

    QList<BaseListItem> m_items;
};
