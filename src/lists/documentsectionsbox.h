#pragma once

#include <core/records.h>

#include <QWidget>

class QLabel;
class QListWidget;

// The thematic-catalog sections of the focused document, under the list's grid. Choosing one asks
// for that section's tree and list; a document in no section says so in a disabled box.
class TDocumentSectionsBox : public QWidget
{
    Q_OBJECT

public:
    explicit TDocumentSectionsBox(QWidget *parent = nullptr);

    // `selected`: the section to mark when the document is in it (the catalog tree's own).
    void setSections(const QList<TListRec> &sections, qint32 selected = 0, qint32 document = 0);
    // The document whose sections the box shows (0: none said).
    qint32 document() const { return m_document; }
    const QList<TListRec> &sections() const { return m_sections; }
    QListWidget *list() const { return m_list; }

Q_SIGNALS:
    void sectionChosen(qint32 section);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_label = nullptr;
    QListWidget *m_list = nullptr;
    QList<TListRec> m_sections;
    qint32 m_document = 0;
};
