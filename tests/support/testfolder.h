#pragma once

#include <basefiles.h>

#include <QTemporaryDir>

// A program folder for one test run, removed afterwards.
class TestFolder
{
public:
    TestFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    BaseFiles baseFiles() const { return {m_dir.path()}; }

private:
    QTemporaryDir m_dir;
};
