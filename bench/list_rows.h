#pragma once

#include <QStringList>

#include <vector>

#include "platform/listbox.h"

// Every row of a list as texts, to compare a windowed run with the bare one.
inline std::vector<QStringList> rowsOf(const platform::ListBox& list)
{
    std::vector<QStringList> rows;
    rows.reserve(size_t(list.ListCount()));
    for (int r = 0; r < list.ListCount(); ++r)
        rows.push_back(list.RowCells(r));
    return rows;
}
