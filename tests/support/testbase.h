#pragma once

#include <data/tdm.h>

#include <QString>

#include <memory>

// Points a data module at the base of a program folder with the default file names and opens it.
void openTestBase(TDM &dm, const QString &programFolder, const QString &baseId = QStringLiteral("TOVIRA-DEMO"),
                  DriveKind kind = DriveKind::Local);

// Builds a demo base of `documents` documents in the folder, with the builder's other defaults.
void buildTestDemoBase(const QString &programFolder, int documents);

// Builds a demo base of `documents` documents in the folder and opens it in a new data module.
std::unique_ptr<TDM> buildAndOpenDemoBase(const QString &programFolder, int documents);
