#include "tf_selectbase.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_SelectBase::TF_SelectBase(const QList<BaseListItem> &items, int selected, int language, QWidget *parent)
    : QDialog(parent)
    , m_items(items)
{
    const bool uk = language == 1;
    setWindowTitle(uk ? QStringLiteral("Зміна бази") : QStringLiteral("Смена базы"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    lvBaseInfo = new QListWidget(this);
    lvBaseInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    lvBaseInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvBaseInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const BaseListItem &item : items) {
        lvBaseInfo->addItem(item.description.description.name);
    }
    layout->addWidget(lvBaseInfo, 3);
    memoBaseInfo = new QPlainTextEdit(this);
    memoBaseInfo->setReadOnly(true);
    memoBaseInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memoBaseInfo, 2);
    cbAutoOpenBase = new QCheckBox(uk ? QStringLiteral("Автоматично підключати вибрану базу під час запуску")
                                      : QStringLiteral("Автоматически подключать выбранную базу при запуске"),
                                   this);
    cbChangeBasePath = new QCheckBox(uk ? QStringLiteral("Змінити шлях до бази") : QStringLiteral("Изменить путь к базе"), this);
    layout->addWidget(cbAutoOpenBase);
    layout->addWidget(cbChangeBasePath);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(QStringLiteral("Ок"), this);
    btCancel = new QPushButton(uk ? QStringLiteral("Скасувати") : QStringLiteral("Отмена"), this);
    btOk->setEnabled(false);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvBaseInfo, &QListWidget::currentRowChanged, this, &TF_SelectBase::showItem);
    connect(lvBaseInfo, &QListWidget::itemDoubleClicked, this, [this] {
        if (btOk->isEnabled()) {
            accept();
        }
    });
    if (selected >= 0) {
        lvBaseInfo->setCurrentRow(selected);
    }
    resize(520, 380);
}

void TF_SelectBase::showItem(int row)
{
    const bool valid = row >= 0 && row < m_items.size();
    memoBaseInfo->setPlainText(valid ? m_items[row].description.description.info : QString());
    btOk->setEnabled(valid);
    btOk->setDefault(valid);
}

QString TF_SelectBase::selectedFile() const
{
    const int row = lvBaseInfo->currentRow();
    return row >= 0 && row < m_items.size() ? m_items[row].file : QString();
}
