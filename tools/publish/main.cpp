// The publisher's tool: keys and update blocks.
//   tovira-publish keygen --out KEYFILE
//   tovira-publish diff --from OLDBASE --to NEWBASE --out SERVERDIR --key KEYFILE [--docs-per-block N]
#include "blockdiff.h"

#include <fb/environment.h>
#include <update/signature.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {

// Makes a key pair and writes it to two files, the secret key to the given path and the public key
// to the same path with .pub added. Returns the exit code of the process: 0 when both files are
// written, otherwise 1.
int keygen(const QString &out, QTextStream &err, QTextStream &std)
{
    const auto pair = UpdateSignature::generate();
    if (!pair) {
        err << "tovira-publish: the signature library cannot be started\n";
        return 1;
    }
    QString error;
    // The || stops at the first failure, so the public key is written only after the secret key
    // file, and error holds the message of the call that failed.
    if (!UpdateSignature::writeKeyFile(out, pair->secretKey, true, &error)
        || !UpdateSignature::writeKeyFile(out + QStringLiteral(".pub"), pair->publicKey, false, &error)) {
        err << "tovira-publish: " << error << '\n';
        return 1;
    }
    std << "secret key: " << out << "\npublic key: " << out << ".pub\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object has to exist before parser.process(app), which takes its arguments
    // from it.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the publisher's keys and the signed update blocks of a base."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("keygen or diff"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("keygen: the secret key file; diff: the server folder."),
                                       QStringLiteral("PATH"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("The program folder of the base as clients have it."),
                                        QStringLiteral("OLDBASE"));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("The program folder of the base to bring them to."),
                                      QStringLiteral("NEWBASE"));
    const QCommandLineOption keyOption(QStringLiteral("key"), QStringLiteral("The secret key file that signs the list."),
                                       QStringLiteral("KEYFILE"));
    // The default "0" goes through the same toInt below as a typed value and means one block for
    // everything.
    const QCommandLineOption perBlockOption(QStringLiteral("docs-per-block"), QStringLiteral("Documents per block (default: all in one)."),
                                            QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({outOption, fromOption, toOption, keyOption, perBlockOption});
    // Ends the process by itself on --help or on an option not added above, so the code below sees
    // known options only.
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // value(0) gives an empty string when no command was typed, where at(0) would be out of range;
    // the size test then reports it.
    const QString command = args.value(0);
    // Exit code 2 stands for a wrong command line, 1 for work that failed.
    if (args.size() != 1 || !parser.isSet(outOption)) {
        err << "tovira-publish: give one command (keygen or diff) and --out\n";
        return 2;
    }
    if (command == QStringLiteral("keygen")) {
        return keygen(parser.value(outOption), err, out);
    }
    if (command != QStringLiteral("diff")) {
        err << "tovira-publish: unknown command " << command << '\n';
        return 2;
    }
    // keygen has already returned here, so these three options are demanded of diff alone.
    if (!parser.isSet(fromOption) || !parser.isSet(toOption) || !parser.isSet(keyOption)) {
        err << "tovira-publish: diff needs --from, --to, --out and --key\n";
        return 2;
    }
    bool ok = false;
    BlockDiffOptions options;
    options.documentsPerBlock = parser.value(perBlockOption).toInt(&ok);
    // toInt gives 0 for text that is no number, which would read as "one block"; ok tells the two
    // apart. So "abc" fails on ok, "-3" on the sign, and "0" passes.
    if (!ok || options.documentsPerBlock < 0) {
        err << "tovira-publish: --docs-per-block takes a non-negative number\n";
        return 2;
    }
    QString error;
    // The key is read before any block is made, so a missing or unreadable key file ends the run
    // before makeBlocks starts.
    const auto secret = UpdateSignature::readKeyFile(parser.value(keyOption), UpdateSignature::SecretKeySize, &error);
    if (!secret) {
        err << "tovira-publish: " << error << '\n';
        return 1;
    }
    // listDate and connection are not set here and keep the defaults of BlockDiffOptions.
    options.from = parser.value(fromOption);
    options.to = parser.value(toOption);
    options.out = parser.value(outOption);
    options.secretKey = *secret;
    try {
        // Comes before makeBlocks and inside the try, so that an exception from the preparation is
        // also reported as a message with exit code 1.
        Fb::Environment::prepare();
        const BlockDiffReport report = makeBlocks(options);
        out << "blocks " << report.firstBlock << ".." << report.lastBlock << " (" << report.blocks << "): " << report.documents
            << " documents, " << report.upserts << " rows in, " << report.deletes << " rows out, " << report.indexChanges
            << " word index changes\n";
    } catch (const std::exception &e) {
        err << "tovira-publish: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
