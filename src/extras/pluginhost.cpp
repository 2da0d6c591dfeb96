/*
 * Finds, loads and calls the optional plug-in libraries. Each call first makes sure that the
 * library is loaded, then resolves its entry point by name and turns the outcome, a thrown
 * exception included, into a result the caller can test. The news arguments must be set before the
 * call that uses them. Nothing here unloads a library, and QLibrary's destructor does not either.
 */
#include "pluginhost.h"

#include "toviraplugin.h"

#include <core/errorlog.h>
#include <core/installlayout.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace Plugins {

namespace {

QString s_folderForTests;

} // namespace

QString pluginFolder()
{
    // A non-empty test folder wins over the installed one.
    return s_folderForTests.isEmpty() ? InstallLayout::pluginFolder(QCoreApplication::applicationDirPath()) : s_folderForTests;
}

void setPluginFolderForTests(const QString &folder)
{
    s_folderForTests = folder;
}

// With folder "/opt/plugins" and name "mvnews" this gives "/opt/plugins/libmvnews.so", or ".dylib"
// on macOS. The file must bear exactly this name, since loadExactly tries no other.
QString libraryFile(const QString &folder, const QString &name)
{
#if defined(Q_OS_WIN)
    return folder + QLatin1Char('/') + name + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return folder + QStringLiteral("/lib") + name + QStringLiteral(".dylib");
#else
    return folder + QStringLiteral("/lib") + name + QStringLiteral(".so");
#endif
}

} // namespace Plugins

namespace {

// QLibrary tries other names and suffixes when the exact file fails; a missing file is simply not
// there, so nothing else is looked for.
bool loadExactly(QLibrary &library)
{
    if (library.isLoaded()) {
        return true;
    }
    // A missing file is no error, as the plug-ins are optional, so it is not logged. Nor is it
    // remembered: a file put there later is loaded at the next call.
    if (!QFileInfo(library.fileName()).isFile()) {
        return false;
    }
    if (!library.load()) {
        ErrorLog::LogErrorAtPlace(library.errorString(), QStringLiteral("plug-in ") + library.fileName());
        return false;
    }
    return true;
}

} // namespace

TNewsPlugin::TNewsPlugin(const QString &libraryFile)
{
    m_library.setFileName(libraryFile);
}

bool TNewsPlugin::load()
{
    return loadExactly(m_library);
}

int TNewsPlugin::CallNewsPlugin(int mode, int *minutes)
{
    if (!load()) {
        return NoLibrary;
    }
    // These arrays own the bytes whose bare pointers the library receives. They must live until
    // the entry point returns, and the library has to copy what it needs afterwards.
    const QByteArray edition("4");
    const QByteArray news = m_arguments.NewsAddress.toUtf8();
    const QByteArray fallback = m_arguments.DefaultAddress.toUtf8();
    const QByteArray file = m_arguments.MessageFile.toUtf8();
    const uintptr_t window = m_arguments.Window;
    try {
        switch (mode) {
        case GetNews: {
            // The cast is unchecked: the type from toviraplugin.h must match the exported function
            // exactly.
            auto entry = reinterpret_cast<TToviraGetNews>(m_library.resolve("GetNews"));
            if (!entry) {
                return NoEntryPoint;
            }
            // The final 1 is the interactive flag, which lets mvnews show fresh news at once. A
            // non-zero answer becomes EntryFailed, on which the poller's tick leaves its timer
            // stopped.
            return entry(window, edition.constData(), news.constData(), fallback.constData(), file.constData(), 0, 0, 1) == 0 ? Done
                                                                                                                              : EntryFailed;
        }
        case Execute: {
            auto entry = reinterpret_cast<TToviraExecute>(m_library.resolve("Execute"));
            if (!entry) {
                return NoEntryPoint;
            }
            return entry(window, edition.constData(), news.constData(), fallback.constData(), file.constData()) == 0 ? Done : EntryFailed;
        }
        case GetInterval: {
            auto entry = reinterpret_cast<TToviraGetInterval>(m_library.resolve("GetInterval"));
            if (!entry) {
                return NoEntryPoint;
            }
            uint16_t answer = 0;
            if (entry(window, edition.constData(), news.constData(), fallback.constData(), file.constData(), &answer) != 0) {
                return EntryFailed;
            }
            // Written only on success, so after a failure the caller's value is unchanged. A null
            // pointer is allowed and drops the answer.
            if (minutes) {
                *minutes = answer;
            }
            return Done;
        }
        default:
            // Reached only with the library loaded; without it even an unknown mode gives
            // NoLibrary.
            return UnknownMode;
        }
    } catch (...) {
        // The interface forbids it; a library that throws all the same only fails its call.
        return EntryFailed;
    }
}

TPresentationPlugin::TPresentationPlugin(const QString &libraryFile)
{
    m_library.setFileName(libraryFile);
}

bool TPresentationPlugin::RunPresentation()
{
    if (!loadExactly(m_library)) {
        return false;
    }
    auto entry = reinterpret_cast<TToviraRExecute>(m_library.resolve("RExecute"));
    if (!entry) {
        // Counted as success, so runPresentation shows the user no error for it.
        return true;
    }
    try {
        return entry() == 0;
    } catch (...) {
        return false;
    }
}
