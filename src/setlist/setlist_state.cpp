#include "setlist_state.h"

#include "platform/listbox.h"

namespace zelvo {

const ListedSets& SetListState::listedSets(const rb::ListBox& list, int columns)
{
    if (!m_inStep || m_revision != list.Revision() || m_listed.columns() != columns
        || m_listed.rowCount() != list.ListCount())
        rebuild(list, columns);
    return m_listed;
}

void SetListState::rowAppended(const rb::ListBox& list, quint64 revisionBefore, const QStringList& cells)
{
    // Only an append onto keys that matched the list keeps them matching; otherwise the next use rebuilds them.
    if (!m_inStep || m_revision != revisionBefore)
        return;
    m_listed.add(cells);
    m_revision = list.Revision();
}

void SetListState::listReplaced()
{
    ++listEpoch;
    m_listed.clear();
    m_inStep = false;
}

void SetListState::rebuild(const rb::ListBox& list, int columns)
{
    m_listed.setColumns(columns);
    m_listed.clear();
    for (const QStringList& row : list.rows())
        m_listed.add(row);
    m_revision = list.Revision();
    m_inStep = true;
}

}  // namespace zelvo
