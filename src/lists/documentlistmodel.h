#pragma once

#include "documentlist.h"

#include <QAbstractTableModel>

#include <functional>
#include <memory>

// The grid's model over a document list. A list that is not read whole yet grows in chunks from the
// event loop (the first screen does not wait for the list's end); a row's texts are read with its
// page when the grid first shows it. The standard view has a column per field; the extended view
// stacks related fields in bands of two lines.
class TDocumentListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Field { Id, DocId, Status, Author, DocType, Name, NameRu, DateMu, NumberMu, DateVed, NumberVed, Special, SortIndex, FieldCount };
    enum Band { BandIds, BandStatus, BandTypeAuthor, BandName, BandNameRu, BandVed, BandMu, BandSpecial, BandCount };

    explicit TDocumentListModel(std::unique_ptr<TDocumentList> list, QObject *parent = nullptr);

    void setExtended(bool extended);
    bool extended() const { return m_extended; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts the whole list in the database by a column of the current view (a band by its first field).
    void sort(int column, Qt::SortOrder order) override;
    void sortByField(Field field, Qt::SortOrder order);
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Reads the rest of the list now (the last row was asked for).
    void fetchAll();
    // Keeps reading the rest of the list in chunks from the event loop until it is whole.
    void completeInBackground();
    // Documents of the list, as far as known (its section's count until every identifier is in).
    int expectedCount() const { return m_list->expectedCount(); }

    TDocumentList &list() { return *m_list; }
    const TDocumentRow &rowAt(int row) const;
    void reload();
    // The document's row leaves the list shown (TDocumentList::hideDocument).
    void hideDocument(int id);
    QString fieldText(const TDocumentRow &row, Field field) const;
    QString fieldCaption(Field field) const;
    static Field firstFieldOfBand(int band);
    // The band that shows a field in the extended view, -1 for none.
    static int bandOfField(Field field);

    static const QString MimeType;
    static QString statusText(int status);
    // The texts changed language: the views read the captions and the texts again.
    void retranslate();
    static constexpr int FirstChunk = 200;
    static constexpr int Chunk = 20000;

    // A list of at least this many documents that only the database can sort is sorted on a worker
    // thread, the rows shown meanwhile staying as they were.
    void setBackgroundSortFrom(int documents) { m_backgroundSortFrom = documents; }
    bool isSorting() const;
    // Stops a sort under way; the list stays in its order.
    void stopSorting();

Q_SIGNALS:
    void sortingChanged(bool sorting);
    // More of the list was read, or reading it failed (the list keeps what it has).
    void grown();
    void readFailed(const QString &message);

private:
    // Reads the list anew (`read`), the views told; a failure is reported and the rows stay empty.
    void readAgain(const std::function<void()> &read);
    void appendChunk(int count);
    void scheduleChunk();

    class TListSorter &sorter();

    bool m_chunkScheduled = false;
    class TListSorter *m_sorter = nullptr;
    int m_backgroundSortFrom = 20000;
    std::unique_ptr<TDocumentList> m_list;
    bool m_extended = false;
};
