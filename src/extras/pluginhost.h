#pragma once

#include <QLibrary>
#include <QString>

// The optional plug-in libraries of the maker, loaded by their full path from the program's plug-in
// folder (never by a bare name, which would let a library planted on the search path run) and
// called through the C interface of toviraplugin.h.
namespace Plugins {

// The plug-ins ship with the program, not with a base: "plugins" beside the executable, or the
// install's own plug-in folder (core/installlayout.h).
QString pluginFolder();
void setPluginFolderForTests(const QString &folder); // empty: the folder beside the executable again
// The file of the library named `name` in `folder`: "lib<name>.so" here, "<name>.dll" on Windows.
QString libraryFile(const QString &folder, const QString &name);

inline const QString NewsLibrary = QStringLiteral("mvnews");
inline const QString PresentationLibrary = QStringLiteral("mp");

} // namespace Plugins

// What the news library is handed on every call.
struct TNewsArguments
{
    quintptr Window = 0;
    QString NewsAddress;
    QString DefaultAddress;
    QString MessageFile;
};

// The news library. It is loaded at its first call and stays loaded: what it made (its windows,
// its network requests) may outlive any call, and its code must outlive them.
class TNewsPlugin
{
public:
    enum Mode { GetNews = 0, Execute = 1, GetInterval = 2 };
    enum Result { Done = 0, NoLibrary = 1, NoEntryPoint = 2, UnknownMode = 3, EntryFailed = 4 };

    explicit TNewsPlugin(const QString &libraryFile);

    void setArguments(const TNewsArguments &arguments) { m_arguments = arguments; }
    // Calls the entry point of `mode`; GetInterval hands its minutes back through `minutes`.
    int CallNewsPlugin(int mode, int *minutes = nullptr);

private:
    bool load();

    QLibrary m_library;
    TNewsArguments m_arguments;
};

// The presentation library.
class TPresentationPlugin
{
public:
    explicit TPresentationPlugin(const QString &libraryFile);
    // False when the library is not there or its "RExecute" failed; true when it ran, and when
    // the library has no "RExecute" at all.
    bool RunPresentation();

private:
    QLibrary m_library;
};
