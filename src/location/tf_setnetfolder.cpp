#include "tf_setnetfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_SetNetFolder::TF_SetNetFolder(const TXMLBASEINFOType &description, const QString &currentDir, int language, QWidget *parent)
    : QDialog(parent)
    , m_language(language)
{
    const bool uk = language == 1;
    setWindowTitle(uk ? QStringLiteral("Розміщення бази даних") : QStringLiteral("Размещение базы данных"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    m_folder.initFrom(description, currentDir);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(uk ? QStringLiteral("Вкажіть папку розміщення бази даних") : QStringLiteral("Укажите папку размещения базы данных"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto *form = new QFormLayout;
    edtDescriptionName = new QLineEdit(description.description.name, this);
    edtDescriptionName->setReadOnly(true);
    memoDescriptionInfo = new QPlainTextEdit(description.description.info, this);
    memoDescriptionInfo->setReadOnly(true);
    memoDescriptionInfo->setMaximumHeight(70);
    edtFolder = new QLineEdit(m_folder.folder(), this);
    SetAllFolders = new QPushButton(QStringLiteral("..."), this);
    SetAllFolders->setToolTip(uk ? QStringLiteral("Вибрати папку") : QStringLiteral("Выбрать папку"));
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(edtFolder, 1);
    folderRow->addWidget(SetAllFolders);
    form->addRow(uk ? QStringLiteral("Найменування бази даних") : QStringLiteral("Наименование базы данных"), edtDescriptionName);
    form->addRow(uk ? QStringLiteral("Опис бази даних") : QStringLiteral("Описание базы данных"), memoDescriptionInfo);
    form->addRow(uk ? QStringLiteral("Шлях до папки розміщення бази даних") : QStringLiteral("Путь к папке размещения базы данных"), folderRow);
    layout->addLayout(form);
    CBDontShowSelectfolder = new QCheckBox(uk ? QStringLiteral("Не показувати під час наступного запуску")
                                              : QStringLiteral("Не показывать при следующем запуске"),
                                           this);
    layout->addWidget(CBDontShowSelectfolder);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(uk ? QStringLiteral("&Ок") : QStringLiteral("&Ок"), this);
    btCancel = new QPushButton(uk ? QStringLiteral("С&касувати") : QStringLiteral("О&тменить"), this);
    btOk->setDefault(true);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);

    connect(edtFolder, &QLineEdit::textEdited, this, [this](const QString &text) { m_folder.setFolder(text); });
    connect(edtFolder, &QLineEdit::returnPressed, this, &TF_SetNetFolder::confirm);
    connect(btOk, &QPushButton::clicked, this, &TF_SetNetFolder::confirm);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(SetAllFolders, &QPushButton::clicked, this, [this, uk] {
        QString start = m_folder.folder().mid(1);
        const QString chosen = QFileDialog::getExistingDirectory(this, uk ? QStringLiteral("Вибрати папку") : QStringLiteral("Выбрать папку"),
                                                                 start, QFileDialog::ShowDirsOnly);
        if (!chosen.isEmpty()) {
            m_folder.setFolder(QLatin1Char('#') + chosen + QLatin1Char('/'));
            edtFolder->setText(m_folder.folder());
        }
    });
    resize(560, 280);
}

bool TF_SetNetFolder::dontShowNextTime() const
{
    return CBDontShowSelectfolder->isChecked();
}

void TF_SetNetFolder::setDontShowNextTime(bool on)
{
    CBDontShowSelectfolder->setChecked(on);
}

void TF_SetNetFolder::confirm()
{
    m_folder.setFolder(edtFolder->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = !onConfirm || onConfirm(m_folder);
    QApplication::restoreOverrideCursor();
    if (ok) {
        accept();
    }
}
