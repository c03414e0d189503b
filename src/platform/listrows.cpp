#include "listrows.h"

#include "listbox.h"

#include <new>
#include <vector>

namespace rb {

bool ReplaceAllRows(ListBox& list, QList<QStringList>&& rows)
{
    std::vector<QStringList> fresh;
    std::vector<QStringList> kept;
    try {
        fresh.reserve(size_t(rows.size()));
        for (QStringList& row : rows)
            fresh.push_back(std::move(row));
        // The rows share their cells with the list: keeping them aside costs one slot per row.
        kept = list.rows();
    } catch (const std::bad_alloc&) {
        return false;
    }
    rows.clear();
    const int selected = list.ListIndex();
    list.DeleteAllRows();
    try {
        list.AddRows(std::move(fresh));
        return true;
    } catch (const std::bad_alloc&) {
    }
    try {
        list.DeleteAllRows();
        list.AddRows(std::move(kept));
        list.setListIndex(selected);
    } catch (const std::bad_alloc&) {
        // Not even the old rows' slots could be had again: the list stays empty, which the caller's message covers.
    }
    return false;
}

} // namespace rb
