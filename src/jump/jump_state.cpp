/*
 * Caches the main list's row numbers for the jumps, rebuilding them on the first call or once the
 * list's revision or row count changes.
 */
#include "jump_state.h"

#include "game/game.h"
#include "platform/listbox.h"

namespace zelvo {

const jump::RowNumbers& JumpState::rowNumbers(const rb::ListBox& list)
{
    // A row count that differs from the cache forces a rebuild even when the revision reads the
    // same.
    if (!m_read || m_revision != list.Revision() || m_numbers.rowCount() != list.ListCount()) {
        m_numbers = jump::RowNumbers(game(), list.rows());
        m_revision = list.Revision();
        m_read = true;
    }
    return m_numbers;
}

} // namespace zelvo
