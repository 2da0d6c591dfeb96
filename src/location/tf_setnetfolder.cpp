/*
 * Asks where the files of a movable base lie and lets the caller accept or refuse the answer. The
 * constructor fills the widgets from the base description; typing or browsing then writes the
 * location into m_folder. Confirming hands m_folder to onConfirm, so the caller has to set that
 * callback before the user confirms if the location is to be tested. A false result leaves the
 * dialog open with the typed text intact.
 */
#include "tf_setnetfolder.h"

#include "busywindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_SetNetFolder::TF_SetNetFolder(const TXMLBASEINFOType &description, const QString &currentDir, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Has to run before edtFolder is created, because the field takes its first text from
    // m_folder.
    m_folder.initFrom(description, currentDir);

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);
    auto *form = new QFormLayout;
    edtDescriptionName = new QLineEdit(description.description.name, this);
    edtDescriptionName->setReadOnly(true);
    memoDescriptionInfo = new QPlainTextEdit(description.description.info, this);
    memoDescriptionInfo->setReadOnly(true);
    memoDescriptionInfo->setMaximumHeight(70);
    edtFolder = new QLineEdit(m_folder.folder(), this);
    SetAllFolders = new QPushButton(QStringLiteral("..."), this);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(edtFolder, 1);
    folderRow->addWidget(SetAllFolders);
    m_nameLabel = new QLabel(this);
    m_infoLabel = new QLabel(this);
    m_folderLabel = new QLabel(this);
    form->addRow(m_nameLabel, edtDescriptionName);
    form->addRow(m_infoLabel, memoDescriptionInfo);
    form->addRow(m_folderLabel, folderRow);
    layout->addLayout(form);
    CBDontShowSelectfolder = new QCheckBox(this);
    layout->addWidget(CBDontShowSelectfolder);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(this);
    btCancel = new QPushButton(this);
    btOk->setDefault(true);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);

    // textEdited fires for typing but not for setText(), so code that fills the field must update
    // m_folder itself, as the browse handler does.
    connect(edtFolder, &QLineEdit::textEdited, this, [this](const QString &text) { m_folder.setFolder(text); });
    connect(edtFolder, &QLineEdit::returnPressed, this, &TF_SetNetFolder::confirm);
    connect(btOk, &QPushButton::clicked, this, &TF_SetNetFolder::confirm);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(SetAllFolders, &QPushButton::clicked, this, [this] {
        // Drops the leading "#", which is no part of a directory path: "#/srv/base/" starts
        // browsing at "/srv/base/".
        QString start = m_folder.folder().mid(1);
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Выбрать папку"), start, QFileDialog::ShowDirsOnly);
        if (!chosen.isEmpty()) {
            // Puts the marker and the closing slash back, so "/srv/base" is stored as
            // "#/srv/base/". A cancelled dialog returns an empty string and leaves the folder as
            // it was.
            m_folder.setFolder(QLatin1Char('#') + chosen + QLatin1Char('/'));
            edtFolder->setText(m_folder.folder());
        }
    });
    // The texts come first because sizeHint() depends on them; a hint of 600x240 then gives a
    // window of 600x280.
    retranslate();
    // The designed size, grown to what the texts need (longer in Ukrainian, larger when scaled).
    resize(sizeHint().expandedTo(QSize(560, 280)));
}

void TF_SetNetFolder::retranslate()
{
    setWindowTitle(tr("Размещение базы данных"));
    m_title->setText(tr("Укажите папку размещения базы данных"));
    SetAllFolders->setToolTip(tr("Выбрать папку"));
    m_nameLabel->setText(tr("Наименование базы данных"));
    m_infoLabel->setText(tr("Описание базы данных"));
    m_folderLabel->setText(tr("Путь к папке размещения базы данных"));
    CBDontShowSelectfolder->setText(tr("Не показывать при следующем запуске"));
    btOk->setText(tr("&Ок"));
    btCancel->setText(tr("О&тменить"));
}

void TF_SetNetFolder::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

bool TF_SetNetFolder::dontShowNextTime() const
{
    return CBDontShowSelectfolder->isChecked();
}

void TF_SetNetFolder::setDontShowNextTime(bool on)
{
    CBDontShowSelectfolder->setChecked(on);
}

// Reads the field once more so that m_folder matches what is on screen, then lets onConfirm
// decide. Without a callback the dialog accepts at once.
void TF_SetNetFolder::confirm()
{
    m_folder.setFolder(edtFolder->text());
    bool ok = true;
    if (onConfirm) {
        // Lives until the end of this block, so it is gone before accept() closes the dialog.
        const TBusyWindow busy(this);
        ok = onConfirm(m_folder);
    }
    if (ok) {
        accept();
    }
}
