#pragma once

#include "basefiles.h"
#include "bodywriter.h"
#include "demobase.h"

class LoadProgress;

struct LargeBaseReport
{
    bool reused = false;
    BuildReport build;
    BodyWriter::Totals bodies;
};

// Fills a large base in the program folder by bulk loading, or reuses the one there when it is
// complete and was made with the same options. The folder's state file says "building" from the
// first file written until the last is on disk, so a build that was stopped is found and made
// again, never reused. Without `replace`, a different base already there is left alone (throws).
// Throws Fb::Error or std::runtime_error.
LargeBaseReport buildLargeBase(const BaseFiles &files, const DemoOptions &options, bool replace, LoadProgress &progress);
