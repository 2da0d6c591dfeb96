#pragma once

#include "listquery.h"

#include <QCoreApplication>

#include <stdexcept>

class TDM;

// Turns a list request into the statement of its documents. Every value is bound; table names come
// only from the fixed map of section kinds. Throws Fb::Error when a look-up it needs fails. The
// captions it gives lists of its own are in the interface language of the time of composing.
class TListComposer
{
    Q_DECLARE_TR_FUNCTIONS(TListComposer)

public:
    TListComposer(TDM &dm, const TListContext &context);

    TListQuery compose(const TListRequest &request, int fallbackId = -1, int revisedDocument = -1, bool revisions = false);
    // A search (kind 9) within a list already shown: the list's own statement, values and found
    // documents are kept and the request's conditions and words narrow them.
    TListQuery composeWithin(const TListRequest &request, const TListQuery &list);

    // A registration number as the base writes it: no spaces, upper case, the Cyrillic І and Х
    // typed in place of the Latin I and X replaced by them.
    static QString NormalizeNumber(const QString &number);

    // What a tree node's place says about showing an empty section.
    static bool showWhenEmpty(const TSectionRef &node, bool topLevel, bool hasChildren);

private:
    void composeRelation(TListQuery &q, const TListRequest &request);
    void composeMonth(TListQuery &q, const TListRequest &request);
    void composeConditions(TListQuery &q, const TSearchConditions &conditions);
    void composeSearch(TListQuery &q, const TListRequest &request);
    void composePersonalFolder(TListQuery &q, const TListRequest &request);
    void composeArrivalsAndHistory(TListQuery &q, const TListRequest &request);

    TDM &m_dm;
    TListContext m_context;
};
