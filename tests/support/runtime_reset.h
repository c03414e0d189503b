#pragma once

#include "platform/platform.h"

namespace zelvo::test {

// The runtime as a test of its own starts it: the seams on and cleared, the scheduler open again after an earlier
// test closed it, and the program's slice, whatever slice the test before it set.
inline void resetRuntime()
{
    platform::seams().enabled = true;
    platform::resetServices();
    platform::Scheduler::instance().reopen();
    platform::Scheduler::instance().setSliceMs(platform::Scheduler::kDefaultSliceMs);
}

} // namespace zelvo::test
