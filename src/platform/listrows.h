#pragma once

#include <QList>
#include <QStringList>

namespace rb {

class ListBox;

// Puts `rows` in place of every row of the list, as DeleteAllRows and AddRows do. When memory runs out on the way,
// the list is not touched and false is returned: a load that cannot be completed changes nothing.
bool ReplaceAllRows(ListBox& list, QList<QStringList>&& rows);

} // namespace rb
