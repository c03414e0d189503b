#pragma once

#include <QList>
#include <QStringList>

#include "platform/rowstore.h"

namespace zelvo::test {

// A list's rows as the program keeps them, in `columns` cells a row: cells beyond a row are "", beyond `columns`
// dropped.
inline platform::RowStore storeOf(const QList<QStringList>& rows, int columns)
{
    platform::RowStore store(columns);
    store.reserve(rows.size());
    for (const QStringList& row : rows)
        store.append(row);
    return store;
}

} // namespace zelvo::test
