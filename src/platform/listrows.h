#pragma once

#include <QList>
#include <QStringList>

namespace rb {

class ListBox;

// Puts `rows` in place of every row of the list, as DeleteAllRows and AddRows do. When memory runs out on the way,
// the list keeps the rows and the selection it had (the selection is set again, which runs Change) and false is
// returned: a load that cannot be completed changes nothing.
bool ReplaceAllRows(ListBox& list, QList<QStringList>&& rows);

} // namespace rb
