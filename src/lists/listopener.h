#pragma once

#include "documentlist.h"
#include "listquery.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class TDM;

// What opening a list came to.
struct TOpenedList
{
    enum class Outcome {
        Opened,    // `list` holds the documents, its first identifiers read
        Nothing,   // the request opens no list (a year of the adoption-date tree)
        Failed,    // `error` says what failed; a failed list is never shown as empty
        Cancelled, // the user stopped the word search
    };
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<TDocumentList> list;
    QString error;
    // The failure came from the word search rather than from reading the list.
    bool searchFailed = false;
};

// Opens document lists: composes the request, looks its words up in the word index on a worker
// thread and connections of its own when it has words, puts a search's documents in order there
// (TArticleKeys) when it can, and opens the document list with its first identifiers. The main window, the command-line tool and the tests all open lists through
// it, so a list reads the same wherever it is shown.
class TListOpener : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(TOpenedList)>;

    explicit TListOpener(TDM &dm, QObject *parent = nullptr);
    ~TListOpener() override;

    // How many identifiers are read before the list is handed over; 0 reads them all.
    void setFirstChunk(int count) { m_firstChunk = count; }

    // `done` is called once: before the call returns when the list has no words to look up,
    // otherwise from the event loop when the search has ended. Requests within a list narrow that
    // list's statement, values and found documents.
    void open(const TListRequest &request, const TListContext &context, Done done);
    void openWithin(const TListRequest &request, const TListQuery &list, const TListContext &context, Done done);
    void open(TListQuery query, Done done);

    // Stops every word search under way; their `done` reports Cancelled.
    void cancel();
    bool isSearching() const { return m_searches > 0; }

Q_SIGNALS:
    // A word search started (true) or the last one under way ended (false).
    void searchingChanged(bool searching);

private:
    void finish(TListQuery query, Done &done);

    TDM &m_dm;
    int m_firstChunk = 200;
    int m_searches = 0;
    std::shared_ptr<std::atomic_bool> m_cancel;
};
