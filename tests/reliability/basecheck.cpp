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

namespace {

struct TGfixRun
{
    bool Ended = false;
    int ExitCode = -1;
    QString Printed;
};

TGfixRun gfix(const QStringList &arguments, const QString &file)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gfixProgram(), QStringList(arguments) << QStringLiteral("-user") << QStringLiteral("SYSDBA") << file);
    TGfixRun out;
    out.Ended = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    out.ExitCode = process.exitCode();
    out.Printed = QString::fromLocal8Bit(process.readAll()).trimmed();
    return out;
}

// Whether a validation run found errors; its warnings are added to *warnings. gfix ends with 0 even
// when it counts errors, so its summary is read.
bool clean(const TGfixRun &run, int *warnings)
{
    static const QRegularExpression counted(QStringLiteral("Number of (.+?)\\s*:\\s*(\\d+)"));
    bool passed = run.Ended && run.ExitCode == 0;
    QRegularExpressionMatchIterator it = counted.globalMatch(run.Printed);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int count = m.captured(2).toInt();
        if (m.captured(1).contains(QLatin1String("warning"))) {
            *warnings += count;
        } else if (count > 0) {
            passed = false;
        }
    }
    return passed;
}

} // namespace

TBaseValidation validate(const QString &folder)
{
    // gfix must meet the same engine configuration and lock folder as the program.
    Fb::Environment::prepare();
    TBaseValidation out;
    const QStringList validation {QStringLiteral("-v"), QStringLiteral("-full")};
    QDirIterator files(folder, {QStringLiteral("*.dat"), QStringLiteral("*.DAT")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        ++out.Files;
        const TGfixRun first = gfix(validation, file);
        if (clean(first, &out.Warnings)) {
            continue;
        }
        const QString report = QStringLiteral("%1 (exit %2): %3").arg(file).arg(first.ExitCode).arg(first.Printed);
        // Only counted errors may be what a sweep collects; a file the engine cannot read is not.
        int ignored = 0;
        if (first.Ended && first.ExitCode == 0 && gfix({QStringLiteral("-sweep")}, file).ExitCode == 0
            && clean(gfix(validation, file), &ignored)) {
            out.Swept << report;
        } else {
            out.Failures << report;
        }
    }
    return out;
}

} // namespace BaseCheck
