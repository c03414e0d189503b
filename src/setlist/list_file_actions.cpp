#include "list_file_actions.h"

#include "platform/platform.h"
#include "setlist/list_file.h"

namespace zelvo {

bool loadListFile(const QString& path, platform::ListBox& list, int columns)
{
    // The rows are read aside with every cell the list keeps, so they take the list's place in one step that cannot
    // fail half-way.
    ListFileContents contents = readListFile(path, columns, list.ColumnCount());
    if (contents.status == ListFileContents::Status::CannotOpen) {
        platform::MsgBox(QStringLiteral("ファイルを開けませんでした"));
        return false;
    }
    // A count line that is no positive whole number, one with no set line behind it, or more sets than memory
    // holds, is answered like "0": a list is never emptied by a broken file.
    if (contents.status != ListFileContents::Status::Ok) {
        platform::MsgBox(QStringLiteral("データがありません"));
        return false;
    }
    list.ReplaceRows(std::move(contents.rows));
    return true;
}

bool saveListRows(const QString& path, const platform::ListBox& list, int columns)
{
    const bool written = writeListFile(path, list.rows(), columns);
    if (!written)
        platform::MsgBox(QStringLiteral("ファイルを保存できませんでした"));
    return written;
}

} // namespace zelvo
