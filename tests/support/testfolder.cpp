/*
 * Names the folder; QTemporaryDir replaces the XXXXXX with random letters.
 */
#include "testfolder.h"

#include <QDir>

TestFolder::TestFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/tovira-test-XXXXXX"))
{
}
