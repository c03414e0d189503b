#pragma once

namespace zelvo {

// Working state of the generator kept beside the main window.
struct GenerateState {
};

}  // namespace zelvo
