/*
 * Runs a list-only download and turns its outcome into one signal, or into silence when no block
 * is above the caller's last one.
 */
#include "updatechecker.h"

TUpdateChecker::TUpdateChecker(QObject *parent)
    : QObject(parent)
{
    connect(&m_client, &TUpdateDownloader::completed, this, [this](const TUCompleteResult &result) {
        if (result.code != TUCompleteResult::Nothing) {
            Q_EMIT failed(result.message);
            return;
        }
        int newest = 0;
        int documents = 0;
        // The two maxima are independent: blocks 7 (40 documents) and 9 (12 documents) report 9
        // and 40.
        for (const BlockList::TDownloadFileInfo &e : m_client.entries()) {
            newest = std::max(newest, e.blockNumber);
            documents = std::max(documents, e.documentCount);
        }
        if (documents > 0 && newest > 0 && m_lastBlock < quint32(newest)) {
            Q_EMIT newBlocks(newest, documents);
        }
    });
}

bool TUpdateChecker::check(const TUpdateOptions &options, quint32 lastBlock)
{
    if (m_client.isRunning() || (m_last.isValid() && m_last.elapsed() < m_interval)) {
        return false;
    }
    // Started before the answer comes, so a failed check uses up the interval too.
    m_last.start();
    m_lastBlock = lastBlock;
    m_client.checkList(options, lastBlock);
    return true;
}
