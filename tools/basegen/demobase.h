#pragma once

#include "basefiles.h"

#include <QString>
#include <QStringList>

#include <functional>

struct DemoOptions
{
    int documents = 3000;
    quint32 seed = 1;
    QString baseId = QStringLiteral("TOVIRA-DEMO");
    QString baseName = QStringLiteral("Демонстраційна база");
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
