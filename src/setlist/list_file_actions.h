#pragma once

#include <QString>

namespace platform {
class ListBox;
}

// What the set list's and the chosen list's save and load share around the list file.
namespace zelvo {

// Puts the sets of the list file at `path` in place of the rows of `list`: cells 0 .. columns-1 from the file, the
// list's further cells empty. A file that cannot be read ("ファイルを開けませんでした"), brings no set or more sets
// than memory holds ("データがありません") is reported, and the list keeps its rows: false is returned and the caller
// changes nothing.
bool loadListFile(const QString& path, platform::ListBox& list, int columns);

// Writes cells 0 .. columns-1 of every row of `list` as they stand now, in one step, so the count line always
// matches the set lines. A failure keeps the file that was there and shows "ファイルを保存できませんでした".
bool saveListRows(const QString& path, const platform::ListBox& list, int columns);

} // namespace zelvo
