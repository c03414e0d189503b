#include "listrows.h"

#include "listbox.h"

#include <new>

namespace rb {

bool ReplaceAllRows(ListBox& list, QList<QStringList>&& rows)
{
    // The new rows are made aside: when memory runs out on the way, the list has not been touched.
    RowStore fresh(list.ColumnCount());
    try {
        fresh.reserve(rows.size());
        for (const QStringList& row : rows)
            fresh.append(row);
    } catch (const std::bad_alloc&) {
        return false;
    }
    rows.clear();
    list.ReplaceRows(std::move(fresh));
    return true;
}

} // namespace rb
