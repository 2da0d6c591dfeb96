// The list window's commands on the focused document and the box of its catalog sections.

#include "documentsectionsbox.h"
#include "rowsettler.h"
#include "tf_gridform.h"

#include <schema/sectionkinds.h>

#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

QWidget *TF_GridForm::gridPage()
{
    auto *page = new QWidget(m_stack);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    m_sectionsBox = new TDocumentSectionsBox(page);
    layout->addWidget(m_sectionsBox);
    connect(m_sectionsBox, &TDocumentSectionsBox::sectionChosen, this,
            [this](qint32 section) { Q_EMIT sectionRequested(SectionKind::Catalog, section); });
    // What follows the focused row (the preview, the sections) waits until the row stays put.
    m_settler = new TRowSettler(m_grid, this);
    connect(m_settler, &TRowSettler::settled, this, [this] {
        if (const std::optional<TDocumentRequest> request = focusedRequest()) {
            Q_EMIT documentSettled(*request);
        }
    });
    return page;
}

void TF_GridForm::addDocumentCommands(QMenu &menu)
{
    const std::optional<TDocumentRequest> focused = focusedRequest();
    const qint32 id = focused ? focused->id : 0;
    QAction *card = menu.addAction(tr("Информация"), this, [this, id] { Q_EMIT cardRequested(id); });
    card->setObjectName(QStringLiteral("N2_old"));
    card->setEnabled(id != 0);
    const QString wordCaption = focused ? focused->caption : QString();
    QAction *word = menu.addAction(tr("Экспорт в Word"), this, [this, id, wordCaption] { Q_EMIT wordExportRequested(id, wordCaption); });
    word->setObjectName(QStringLiteral("mExport"));
    word->setEnabled(id != 0 && m_commands.wordExport);
    // Offered only for a document that has a picture: asking costs a look-up, so it is made here.
    if (id != 0 && m_commands.hasPicture && m_commands.hasPicture(id)) {
        const QString caption = focused->caption;
        QAction *picture = menu.addAction(tr("Изображение"), this, [this, id, caption] { Q_EMIT pictureRequested(id, caption); });
        picture->setObjectName(QStringLiteral("mDocImage"));
    }
}

void TF_GridForm::addPersonalCommand(QMenu &menu)
{
    const qint32 id = currentDocument();
    QAction *personal = menu.addAction(tr("Поместить в \"Личное\""), this, [this, id] { Q_EMIT personalFolderRequested(id); });
    personal->setObjectName(QStringLiteral("mUser"));
    personal->setEnabled(id != 0 && m_commands.personalFolders);
}
