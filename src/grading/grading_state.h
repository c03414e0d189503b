#pragma once

namespace zelvo {

// Working state of the grading kept beside the main window.
struct GradingState {
};

}  // namespace zelvo
