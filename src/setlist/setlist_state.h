#pragma once

namespace zelvo {

// Working state of the set list kept beside the main window.
struct SetListState {
};

}  // namespace zelvo
