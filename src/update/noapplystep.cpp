#include "applystep.h"

// Built when the library has no applier of blocks: a run then ends with its blocks fetched.
std::unique_ptr<TBlockApplyStep> makeBlockApplyStep(TDM &)
{
    return nullptr;
}
