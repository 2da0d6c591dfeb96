#pragma once

#include "basefiles.h"

#include <fb/attachment.h>

// Turns a demo base into a later edition of itself, for making and trying update blocks: `count`
// documents get a changed title and text, `count` others are deleted, and the word index is built
// again. The same base and count give the same edition. Throws Fb::Error or std::runtime_error.
struct RevisionReport
{
    QList<qint32> changed;
    QList<qint32> deleted;
};

RevisionReport reviseDemoBase(const BaseFiles &files, int count, const Fb::ConnectParams &connection = {});
