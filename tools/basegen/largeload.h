#pragma once

#include "basefiles.h"
#include "bodyfiller.h"
#include "bodywriter.h"
#include "indexsuspension.h"

#include <fb/attachment.h>

#include <QDate>
#include <QHash>

#include <memory>

class LoadProgress;

// The document builder's way into a large base: it puts the load's indices aside and builds them
// after it, hands bodies to a writer thread with their drawn sizes, keeps the updates of rows
// already written until the indices exist, and shows the progress.
class LargeLoad
{
public:
    LargeLoad(const BaseFiles &files, quint32 seed, LoadProgress &progress);
    ~LargeLoad();

    // How the builder connects during the load: a large cache, forced writes off until the end.
    static Fb::ConnectParams loadingConnection();

    void documentsStarting(Fb::Attachment &main, Fb::Attachment &texts);
    // `composed` bodies grow to a drawn size; file bodies (documents, pictures) are kept as they are.
    void storeBody(int id, const QByteArray &bytes, bool composed);
    // Marks a family as replaced as of `date`; the last call for a family wins, as in the demo base.
    void cancelLater(int docId, const QDate &date);
    void documentDone(int done, int total);
    void documentsWritten(Fb::Attachment &main, Fb::Attachment &texts);

    BodyWriter::Totals bodies() const { return m_bodies; }

private:
    const BaseFiles m_files;
    const quint32 m_seed;
    LoadProgress &m_progress;
    BodyFiller::Sizes m_sizes;
    QRandomGenerator m_packing;
    std::unique_ptr<BodyWriter> m_writer;
    IndexSuspension m_mainIndices;
    IndexSuspension m_textsIndices;
    QHash<int, QDate> m_cancelled;
    BodyWriter::Totals m_bodies;
};
