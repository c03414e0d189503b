#pragma once

#include <QtGlobal>

#include "jump/jump.h"

namespace rb {
class ListBox;
}

namespace zelvo {

// Working state of the jumps kept beside the main window.
struct JumpState {
    // The numbers of the main list's rows, read again only when the rows have changed since the last jump (the
    // list's revision grows with every added, removed, reordered or rewritten row).
    const jump::RowNumbers& rowNumbers(const rb::ListBox& list);

private:
    jump::RowNumbers m_numbers;
    quint64 m_revision = 0;
    bool m_read = false;
};

} // namespace zelvo
