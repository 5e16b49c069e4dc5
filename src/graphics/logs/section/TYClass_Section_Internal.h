// What the section's units share among themselves.
#pragma once

#include "foundation/helpers/Quarvo_SystemUtils.h"

// The hourglass while the section works, also when an exception passes.
class TSectionWaitCursor {
public:
    TSectionWaitCursor() { BeginWaitCursor(); }
    ~TSectionWaitCursor() { EndWaitCursor(); }
    TSectionWaitCursor(const TSectionWaitCursor&) = delete;
    TSectionWaitCursor& operator=(const TSectionWaitCursor&) = delete;
};
