// tovira-cli update: the update run without a window (the check, the download, the application).

#include "cli.h"
#include "commands.h"

#include <platform/secretstore.h>
#include <settings/settings.h>
#include <update/updaterun.h>

#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace {

// What the keychain holds, waited for a few seconds at most: without a keychain service the
// answer is quick and empty.
QString proxyPassword()
{
    SecretStore secrets(QStringLiteral("Tovira"));
    QString password;
    QEventLoop loop;
    // The loop is the timer's context object, so a timer still pending when this returns goes away
    // with the loop. On a timeout the password stays empty and the run goes on with that.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // The callback should come while the loop runs: a quit before exec() has no effect, and the
    // wait would then last until the timer.
    secrets.read(QStringLiteral("ProxyPass"), [&](const QString &secret) {
        password = secret;
        loop.quit();
    });
    loop.exec();
    return password;
}

} // namespace

int runUpdate(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty()) {
        return fail(QStringLiteral("update takes no further arguments"), 2);
    }
    return runOnBase(
        parser,
        [&parser](OpenBase &base) {
            // The exit code tells a script what happened: 2 for a missing or malformed server, 3
            // for a key that cannot be resolved, and the run's own result code when the check or
            // the download ends otherwise than expected.
            TSettings settings(base.options.folder);
            settings.LoadSettings(true);
            // --server wins over the stored setting, and the blank test comes after that choice,
            // so a blank --server is refused and does not fall back to the setting.
            const QString serverText =
                parser.isSet(QStringLiteral("server")) ? parser.value(QStringLiteral("server")) : settings.UpdateServer;
            if (serverText.trimmed().isEmpty()) {
                return fail(QStringLiteral("no update server: give --server HOST[:PORT] or set UpdateServer"), 2);
            }
            QString error;
            TUpdateOptions options;
            const std::optional<TUpdateServer> server = TUpdateServer::fromText(serverText, &error);
            if (!server) {
                return fail(error, 2);
            }
            options.server = *server;
            // The key may come from the command line, the settings or the base's description.
            // Without one the run stops here, before anything is asked of the server.
            const std::optional<QByteArray> key = resolvePublicKey(parser.value(QStringLiteral("public-key")), settings.UpdatePublicKey,
                                                                   base.description.updating.publicKey, &error);
            if (!key) {
                return fail(error, 3);
            }
            options.publicKey = *key;
            options.proxy = {settings.UseProxy,    settings.ProxyServerName, settings.ProxyPort,
                             settings.UseUserName, settings.ProxyLogin,      {}};
            // The password is left empty above and looked up only when the proxy is used with a
            // login, so other runs don't wait for the keychain.
            if (options.proxy.useProxy && options.proxy.useUserName) {
                options.proxy.password = proxyPassword();
            }
            const QString folder = parser.isSet(QStringLiteral("folder")) ? parser.value(QStringLiteral("folder")) : settings.LastUpdateDir;

            QTextStream out(stdout);
            QEventLoop loop;
            TUCompleteResult result;
            if (parser.isSet(QStringLiteral("check"))) {
                TUpdateDownloader client;
                QObject::connect(&client, &TUpdateDownloader::completed, &loop, [&](const TUCompleteResult &r) {
                    result = r;
                    loop.quit();
                });
                client.checkList(options, base.info.LastBlock);
                loop.exec();
                // For a check, Nothing is the code of success, whether or not the server has new
                // blocks. What it found is in client.entries().
                if (result.code != TUCompleteResult::Nothing) {
                    return fail(result.message, result.code);
                }
                out << "last block: " << base.info.LastBlock << "\n";
                for (const BlockList::TDownloadFileInfo &e : client.entries()) {
                    out << e.fileName << "  " << dateText(e.date) << "  " << e.size << " bytes  " << e.documentCount << " documents\n";
                }
                out.flush();
                // 0: nothing new; 4: new blocks wait on the server.
                return client.entries().isEmpty() ? 0 : 4;
            }

            // The run gets only a bare pointer to this step. It is declared before the run and so
            // is destroyed after it.
            std::unique_ptr<TBlockApplyStep> applier = makeBlockApplyStep(base.dm);
            TUpdateRun run;
            QObject::connect(&run, &TUpdateRun::message, &loop, [&out](const TUMessage &m) {
                out << m.text << "\n";
                out.flush();
            });
            // The result is copied because the reference belongs to the signal; the code after
            // exec() reads the copy.
            QObject::connect(&run, &TUpdateRun::finished, &loop, [&](const TUCompleteResult &r) {
                result = r;
                loop.quit();
            });
            run.start(options, folder, base.info.LastBlock, applier.get());
            loop.exec();
            if (result.code != TUCompleteResult::AllFetched) {
                return fail(result.message.isEmpty() ? QStringLiteral("stopped") : result.message, result.code);
            }
            // The exit code is AllFetched here, so that a script can tell blocks that are fetched
            // but not applied from a finished update. When there was nothing to download, the code
            // goes on to the summary and returns 0.
            if (!run.downloader().downloaded().isEmpty() && !run.applied()) {
                // Fetched and verified, but not in the base: it is not current yet.
                return fail(result.message, TUCompleteResult::AllFetched);
            }
            // base.info was read before the run, so the base is opened again and its info read
            // anew for the summary.
            base.dm.CloseDatabases();
            base.dm.OpenDatabases();
            const TBaseInfo info = base.dm.ReadBaseInfo();
            out << "last block: " << info.LastBlock << "\ndocuments: " << info.DocumentCount << "\n";
            return 0;
        },
        true);
}
