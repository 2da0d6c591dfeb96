// Stands for the program in the kill test: settles what an earlier run left, then applies the
// blocks of a server folder to the base of a program folder, as the start-up and the update
// window do. Exit code 0 when the base is at the last block.
//   blockapply_helper PROGRAMFOLDER SERVERFOLDER
#include "blockfixture.h"

#include <data/tdm.h>
#include <update/blockapplier.h>

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        return 2;
    }
    TDM dm;
    pointAt(dm, args.at(1));
    try {
        Update::recoverInterruptedBlock(dm);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "recovery: " << e.what() << '\n';
        return 1;
    }
    const Update::ApplyResult result = Update::applyDownloadedBlocks(dm, serverBlocks(args.at(2)));
    if (!result.ok()) {
        QTextStream(stderr) << result.message << '\n';
        return 1;
    }
    return 0;
}
