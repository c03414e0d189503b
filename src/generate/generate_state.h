#pragma once

namespace platform {
class Thread;
}

namespace zelvo {

// Working state of the generator kept beside the main window.
struct GenerateState {
    // A start pressed while the body of a stopped run had not ended yet: it runs from that body's end block, so
    // two bodies never work on the list at once.
    platform::Thread* pendingStart = nullptr;
    // Whole seconds the elapsed-time label shows, so a restart point rewrites it only when it changes.
    long long shownSeconds = -1;
};

} // namespace zelvo
