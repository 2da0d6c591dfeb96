#pragma once

#include "basefiles.h"

#include <fb/attachment.h>

#include <QString>
#include <QStringList>

#include <functional>

class LargeLoad;

struct DemoOptions
{
    int documents = 3000;
    quint32 seed = 1;
    QString baseId = QStringLiteral("TOVIRA-DEMO");
    QString baseName = QStringLiteral("Демонстраційна база");
    // How the builder connects to the databases it creates (cache size, forced writes).
    Fb::ConnectParams connection;
    // Pages of the texts database: bodies of a few KiB fill 16 KiB pages better than 8 KiB ones.
    int textsPageSize = 8192;
    // Set when filling a large base: bodies, deferred updates and indices go through it (largeload.h).
    LargeLoad *large = nullptr;
    // The publisher's public key (Base64) for the description: update lists must be signed with
    // its secret half. Empty: the description names none.
    QString publicKey;
};

struct BuildReport
{
    int documents = 0; // documents (families) in lists
    int editions = 0;  // ARTICLES rows
    int sections = 0;
    int pictures = 0;
    int fileBodies = 0;
    QStringList files;
};

// Fills a new base in the program folder: creates its five databases and its description, then
// writes deterministic demo content (the same options give the same base). Throws Fb::Error or
// std::runtime_error.
BuildReport buildDemoBase(const BaseFiles &files, const DemoOptions &options,
                          const std::function<void(const QString &)> &progress);
