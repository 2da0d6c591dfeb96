#pragma once

#include <core/records.h>

#include <QList>
#include <QString>
#include <QStringList>

// What the search window asks for: words for the word index, attribute conditions of the list and
// the captions the window showed for them.
struct TExSearchOptions
{
    QString TitleWords;
    int TitleMode = 0;       // 0 phrase, 1 all words, 2 any word
    QString TextWords;
    int TextMode = 1;        // 1 all words, 2 any word
    TSearchConditions Conditions;
    bool ExcludeAmending = false;
    bool SubSearch = false;  // within the list shown
    int Language = 5;        // 4 Ukrainian titles, 5 Russian titles
    // The captions of the checked document types and publishers, as the trees show them.
    QStringList DocTypeNames;
    QStringList AuthorNames;

    // Nothing to search for: neither words nor attribute conditions (an area alone is no search).
    bool isEmpty() const { return TitleWords.trimmed().isEmpty() && TextWords.trimmed().isEmpty() && Conditions.isEmpty(); }
};

// What the search window gives back: the options of a search, or nothing when it was closed.
struct TExSearchResult
{
    bool Accepted = false;
    TExSearchOptions Options;
    QString Description;
};

namespace SearchOptions {

// Publisher tree nodes that stand for other publishers' documents: node 666 holds those kept under
// publisher 53, node 721 those of publishers 18 and 465.
QList<qint32> publishersOfNode(qint32 node);
// The nodes that show a stored publisher, the reverse of the above (53 is shown by 53 and 666).
QList<qint32> nodesOfPublisher(qint32 publisher);

// The human-readable summary of a search: its caption in the list window and the name a template
// gets when none is typed. Labels in the interface language of the time of building.
QString BuildSearchDescription(const TExSearchOptions &options);

// The list request of a search (kind 9): its words, modes, title language and typed conditions.
TListRequest searchRequest(const TExSearchOptions &options, const QString &description);

} // namespace SearchOptions
Q_DECLARE_METATYPE(TExSearchOptions)
