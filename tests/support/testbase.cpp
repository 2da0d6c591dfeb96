/*
 * Builds a small demo base in a program folder and opens a data module on it. The module is told
 * the folder, the drive kind, the file names and the base's id before OpenDatabases is called,
 * since opening works from these settings.
 */
#include "testbase.h"

#include <basefiles.h>
#include <demobase.h>
#include <location/basedescription.h>

void openTestBase(TDM &dm, const QString &programFolder, const QString &baseId, DriveKind kind)
{
    dm.setProgramFolder(programFolder);
    dm.setDriveKind(kind);
    dm.setBaseLocations(BaseLocation::MainFile, BaseLocation::TextsFile, BaseLocation::IndexFile);
    dm.setBaseId(baseId);
    dm.OpenDatabases();
}

void buildTestDemoBase(const QString &programFolder, int documents)
{
    DemoOptions options;
    options.documents = documents;
    buildDemoBase(BaseFiles {programFolder}, options, {});
}

std::unique_ptr<TDM> buildAndOpenDemoBase(const QString &programFolder, int documents)
{
    buildTestDemoBase(programFolder, documents);
    auto dm = std::make_unique<TDM>();
    openTestBase(*dm, programFolder);
    return dm;
}
