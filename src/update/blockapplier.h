#pragma once

#include <QList>
#include <QString>

#include <functional>

class TDM;

namespace Update {

// A block file that the download side has fetched and verified (MD5 and SHA-256 from the signed
// list) and that is now to be applied to the open base.
struct VerifiedBlock
{
    QString filePath;          // the complete local file (not the ".IU" partial one)
    QString name;              // its name in the list, for messages ("1024.blk")
    quint32 number = 0;        // block number: the digits of the name before its first "."
    qint32 documentCount = 0;  // the list's document count of the block, a hint for progress
};

struct ApplyProgress
{
    int blockIndex = 0;        // 0-based position of the block being applied among those given
    int blockCount = 0;
    quint32 blockNumber = 0;
    qint64 done = 0;           // rows of this block applied so far
    qint64 total = 0;          // rows of this block (0 while it is being read)
};

enum class ApplyCode {
    Applied,      // every block given (and not applied before) is in the base now
    NothingToDo,  // every block given was at or below LAST_BLOCK already
    Stopped,      // the user stopped it between blocks; the blocks before stay applied
    Damaged,      // a block file is damaged or hostile: it and the blocks after it are not applied
    Missing,      // a block number is missing in the sequence given ("Нет блока с №")
    NoFreeSpace,  // the disk is too full to apply
    Failed,       // a database failure; the block it happened in is not applied
};

struct ApplyResult
{
    ApplyCode code = ApplyCode::NothingToDo;
    QString message;           // the interface's words, ready to show (empty for Applied/NothingToDo)
    QString blockName;         // the block the message is about, when there is one
    int applied = 0;           // blocks applied by this call
    quint32 lastBlock = 0;     // LAST_BLOCK of the base when the call ends
    bool ok() const { return code == ApplyCode::Applied || code == ApplyCode::NothingToDo; }
};

struct ApplyCallbacks
{
    // A line for the message list ("Обработка блока: 1024.blk", "Отработан блок: 1024.blk").
    std::function<void(const QString &message)> message;
    std::function<void(const ApplyProgress &progress)> progress;
    // Asked between blocks and now and then within one; true stops the run (a block under way is
    // rolled back whole, ApplyCode::Stopped).
    std::function<bool()> cancelRequested;
};

// Applies the blocks above the base's LAST_BLOCK in block-number order (the order of `blocks` does
// not matter), each block in one transaction across the databases it touches: a failure or a kill
// at any moment leaves the base at the block before or the block after, never between. A block at
// or below LAST_BLOCK is skipped, so applying the same blocks again changes nothing.
//
// `dm` gives the base's locations and connection parameters only: the applier works over its own
// connections, so it may run on a worker thread while the interface stays responsive. The caller
// reopens the databases afterwards (dm.OpenDatabases()) and refreshes the open lists and viewers;
// the callbacks are called on the applier's thread.
ApplyResult applyDownloadedBlocks(TDM &dm, const QList<VerifiedBlock> &blocks, const ApplyCallbacks &callbacks = {});

// Settles a block whose application a kill or a crash cut off between the databases' commits: the
// start-up calls it before it opens the base (dm's locations set, the databases closed). Returns
// what it did for the log (empty when nothing was pending). Throws Fb::Error.
QString recoverInterruptedBlock(TDM &dm);

// What every opener that may write a local base does first (the program's start-up, the command
// line's update): ends the transactions a killed commit across the base's databases left in limbo
// (the properties editor's saves, through the base's commit journal), then settles a cut-off block
// as recoverInterruptedBlock does. A failure is only logged, since opening the base then says what
// is wrong with it, if anything is.
void settleInterruptedWrites(TDM &dm);

} // namespace Update
