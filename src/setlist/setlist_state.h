#pragma once

#include <QtGlobal>

namespace zelvo {

// Working state of the set list kept beside the main window.
struct SetListState {
    // The rows were emptied or replaced (reset, load): a generator body drops the set it was drawing for them.
    void listReplaced() { ++listEpoch; }

    // Grows with every reset and load.
    quint64 listEpoch = 0;
};

} // namespace zelvo
