#include "list_file_actions.h"

#include "platform/rb.h"
#include "setlist/list_file.h"

namespace zelvo {

std::optional<QList<QStringList>> readListFileForLoad(const QString& path, int columns)
{
    ListFileContents contents = readListFile(path, columns);
    if (contents.status == ListFileContents::Status::Ok)
        return std::move(contents.rows);
    if (contents.status == ListFileContents::Status::CannotOpen) {
        rb::MsgBox(QStringLiteral("ファイルを開けませんでした"));
        return std::nullopt;
    }
    // A count line that is no positive whole number, or one with no set line behind it, is answered like "0": a
    // list is never emptied by a broken file.
    rb::MsgBox(QStringLiteral("データがありません"));
    return std::nullopt;
}

std::vector<QStringList> listRows(const QList<QStringList>& sets, int cellsPerRow)
{
    std::vector<QStringList> rows;
    rows.reserve(size_t(sets.size()));
    for (const QStringList& set : sets) {
        QStringList cells;
        cells.reserve(qMax(cellsPerRow, int(set.size())));
        cells += set;
        while (cells.size() < cellsPerRow)
            cells.append(QString());
        rows.push_back(std::move(cells));
    }
    return rows;
}

bool saveListRows(const QString& path, const rb::ListBox& list, int columns)
{
    const bool written = writeListFile(
        path, list.ListCount(),
        [&list](int row, int column) {
            const QStringList& cells = list.RowCells(row);
            return column < cells.size() ? cells.at(column) : QString();
        },
        columns);
    if (!written)
        rb::MsgBox(QStringLiteral("ファイルを保存できませんでした"));
    return written;
}

} // namespace zelvo
