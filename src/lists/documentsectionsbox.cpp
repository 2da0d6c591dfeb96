/*
 * Shows a document's sections as one horizontal row of names and reports which one the user
 * activates. Row n of the widget stands for entry n of m_sections, both replaced together by
 * setSections, and the activation handler relies on that match to turn a row back into a section
 * id. An empty list becomes a single notice row in a disabled widget, with no entry behind it.
 */
#include "documentsectionsbox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

TDocumentSectionsBox::TDocumentSectionsBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("lbDocumentSections"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_label = new QLabel(this);
    layout->addWidget(m_label);
    m_list = new QListWidget(this);
    // One line of sections side by side; more than fit scroll sideways.
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(false);
    m_list->setSpacing(2);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFixedHeight(fontMetrics().height() + 14);
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int row = m_list->row(item);
        // The notice row has no section: with m_sections empty, row 0 fails 0 < 0 and no signal
        // goes out.
        if (row >= 0 && row < m_sections.size()) {
            Q_EMIT sectionChosen(m_sections.at(row).Id);
        }
    });
    retranslate();
    setSections({});
}

void TDocumentSectionsBox::setSections(const QList<TListRec> &sections, qint32 selected, qint32 document)
{
    m_sections = sections;
    m_document = document;
    m_list->clear();
    m_list->setEnabled(!sections.isEmpty());
    if (sections.isEmpty()) {
        auto *none = new QListWidgetItem(tr("Нет ссылок на тематический каталог"), m_list);
        none->setForeground(QColor(0x46, 0x80, 0xE1));
        // Without ItemIsSelectable the notice cannot be highlighted like a section.
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const TListRec &section : sections) {
        auto *item = new QListWidgetItem(section.Name, m_list);
        item->setToolTip(section.Name);
        if (section.Id == selected) {
            m_list->setCurrentItem(item);
        }
    }
}

void TDocumentSectionsBox::retranslate()
{
    m_label->setText(tr("Разделы каталога:"));
    m_list->setToolTip(tr("Двойной щелчок открывает раздел"));
}

void TDocumentSectionsBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Only the notice holds translated text, so a filled list stays as it is and keeps its
        // current row. The document is passed again because the default would reset it to 0.
        if (m_sections.isEmpty()) {
            setSections({}, 0, m_document);
        }
    }
    QWidget::changeEvent(event);
}
