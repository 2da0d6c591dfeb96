/*
 * Lets the user pick a base from a list of names, with the text of the highlighted one below it. A
 * change of row drives showItem, which fills the text and enables the OK button only for a valid
 * row. The two option boxes are set and read by the caller around exec().
 */
#include "tf_selectbase.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_SelectBase::TF_SelectBase(const QList<BaseListItem> &items, int selected, QWidget *parent)
    : QDialog(parent)
    , m_items(items)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    lvBaseInfo = new QListWidget(this);
    lvBaseInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    lvBaseInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvBaseInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows follow the order of m_items, and the row number later serves as the index into it;
    // sorting the list widget alone would pick the wrong base.
    for (const BaseListItem &item : items) {
        lvBaseInfo->addItem(item.description.description.name);
    }
    layout->addWidget(lvBaseInfo, 3);
    memoBaseInfo = new QPlainTextEdit(this);
    memoBaseInfo->setReadOnly(true);
    memoBaseInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memoBaseInfo, 2);
    cbAutoOpenBase = new QCheckBox(this);
    cbChangeBasePath = new QCheckBox(this);
    layout->addWidget(cbAutoOpenBase);
    layout->addWidget(cbChangeBasePath);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(this);
    btCancel = new QPushButton(this);
    btOk->setEnabled(false);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvBaseInfo, &QListWidget::currentRowChanged, this, &TF_SelectBase::showItem);
    // A double click accepts under the same condition as the OK button.
    connect(lvBaseInfo, &QListWidget::itemDoubleClicked, this, [this] {
        if (btOk->isEnabled()) {
            accept();
        }
    });
    // Done after the connections, so that showItem runs for the preselected row and enables OK.
    if (selected >= 0) {
        lvBaseInfo->setCurrentRow(selected);
    }
    // The texts must be in place before sizeHint() is asked. A hint of 400 by 500 then gives 520
    // by 500.
    retranslate();
    resize(sizeHint().expandedTo(QSize(520, 380)));
}

void TF_SelectBase::retranslate()
{
    setWindowTitle(tr("Смена базы"));
    cbAutoOpenBase->setText(tr("Автоматически подключать выбранную базу при запуске"));
    cbChangeBasePath->setText(tr("Изменить путь к базе"));
    btOk->setText(tr("Ок"));
    btCancel->setText(tr("Отмена"));
}

void TF_SelectBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_SelectBase::showItem(int row)
{
    // The row is -1 when nothing is current; the text is then cleared and OK disabled.
    const bool valid = row >= 0 && row < m_items.size();
    memoBaseInfo->setPlainText(valid ? m_items[row].description.description.info : QString());
    btOk->setEnabled(valid);
    btOk->setDefault(valid);
}

QString TF_SelectBase::selectedFile() const
{
    const int row = lvBaseInfo->currentRow();
    // Without a valid row the path is empty, which SelectBase treats as a cancel.
    return row >= 0 && row < m_items.size() ? m_items[row].file : QString();
}
