#include "basecheck.h"

#include <fb/environment.h>

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace BaseCheck {

QString gfixProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("gfix"));
}

TBaseValidation validate(const QString &folder)
{
    // gfix must meet the same engine configuration and lock folder as the program.
    Fb::Environment::prepare();
    TBaseValidation out;
    static const QRegularExpression counted(QStringLiteral("Number of (.+?)\\s*:\\s*(\\d+)"));
    QDirIterator files(folder, {QStringLiteral("*.dat"), QStringLiteral("*.DAT")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        ++out.Files;
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(gfixProgram(), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), file});
        const bool ended = gfix.waitForFinished(120000);
        const QString printed = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        bool failed = !ended || gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0;
        QRegularExpressionMatchIterator it = counted.globalMatch(printed);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int count = m.captured(2).toInt();
            if (m.captured(1).contains(QLatin1String("warning"))) {
                out.Warnings += count;
            } else if (count > 0) {
                failed = true;
            }
        }
        if (failed) {
            out.Failures << QStringLiteral("%1 (exit %2): %3").arg(file).arg(gfix.exitCode()).arg(printed);
        }
    }
    return out;
}

} // namespace BaseCheck
