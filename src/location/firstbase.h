#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

// The first start of a system install finds no base in the user's program folder: the user
// either points it at a folder that holds a base, or has the demo base made there.
namespace FirstBase {

// Takes over the descriptions of the base in `baseFolder` (its "Inf/" folder) into the program
// folder's "Inf/", with every location naming its file in `baseFolder` ("#" and the full path), and
// the base's personal-folders database when the program folder has none yet. The number of
// descriptions taken over; 0 with the reason in *error.
int adoptBaseFolder(const QString &programFolder, const QString &baseFolder, QString *error);

// A demo build that was stopped (the program killed while the builder ran, the machine off) left
// its description beside a marker saying "building": the description goes, so the base is not
// offered half-made and the choice comes back. True when it went.
bool dropStoppedDemo(const QString &programFolder);

} // namespace FirstBase

// The demo base made in the program folder by the installed base builder, in a process of its own,
// so that a cancel stops it at once and a crash of it leaves the program standing. The builder's
// marker says "building" until the last file is written; a stopped build also loses its
// description, so the next start offers the choice again and the builder makes the base anew.
class DemoBaseBuild : public QObject
{
    Q_OBJECT

public:
    DemoBaseBuild(QString builder, QString programFolder, QObject *parent = nullptr);
    ~DemoBaseBuild() override;

    // Further arguments of the builder (a smaller base in tests).
    void setExtraArguments(const QStringList &arguments) { m_extraArguments = arguments; }
    void start();
    void cancel();

    // The step a line of the builder's output stands for, as a percentage of the whole; -1 for a
    // line that is no step.
    static int percentOf(const QString &line);

    QString error() const { return m_error; }

Q_SIGNALS:
    void progress(int percent);
    // True when the base is complete; false when it failed or was cancelled (error() says why).
    void finished(bool complete);

private:
    void readOutput();
    void end(bool complete, const QString &error);
    void dropStoppedBuild();

    QString m_builder;
    QString m_programFolder;
    QStringList m_extraArguments;
    QProcess m_process;
    QByteArray m_pending;
    QByteArray m_errors;
    int m_percent = 0;
    bool m_cancelled = false;
    bool m_ended = false;
    QString m_error;
};
