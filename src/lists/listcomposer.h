#pragma once

#include "listquery.h"

#include <stdexcept>

class TDM;

// Turns a list request into the statement of its documents. Every value is bound; table names come
// only from the fixed map of section kinds. Throws Fb::Error when a look-up it needs fails.
class TListComposer
{
public:
    TListComposer(TDM &dm, const TListContext &context);

    TListQuery compose(const TTreeRec &request, int fallbackId = -1, int revisedDocument = -1, bool revisions = false);

    // What a tree node's place says about showing an empty section.
    static bool showWhenEmpty(const TTreeRec &node, bool topLevel, bool hasChildren);
    static QString caption(const char *key, int language);

private:
    void composeRelation(TListQuery &q, const TTreeRec &request);
    void composeMonth(TListQuery &q, const TTreeRec &request);
    void composeConditions(TListQuery &q, const TSearchConditions &conditions);
    void composePersonalFolder(TListQuery &q, const TTreeRec &request);
    void composeArrivalsAndHistory(TListQuery &q, const TTreeRec &request);

    TDM &m_dm;
    TListContext m_context;
};
