#pragma once

#include <QtGlobal>

namespace zelvo {

// Working state of the grading kept beside the main window.
struct GradingState {
    // The main list's revision when the hit rows were taken: while it is unchanged, a hit's recorded position
    // still names its set.
    quint64 gradedRevision = 0;
};

} // namespace zelvo
