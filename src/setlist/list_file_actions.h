#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rb {
class ListBox;
}

// What the set list's and the chosen list's save and load share around the list file.
namespace zelvo {

// The sets of a list file to load, or none after telling the user why not ("ファイルを開けませんでした" for a file
// that cannot be read, "データがありません" for one that brings no set): the caller then changes nothing.
std::optional<QList<QStringList>> readListFileForLoad(const QString& path, int columns);

// The loaded sets as rows of a list of `cellsPerRow` cells each: a set's cells, then empty ones, made in one step so
// the list takes them as they are.
std::vector<QStringList> listRows(const QList<QStringList>& sets, int cellsPerRow);

// Writes cells 0 .. columns-1 of every row of `list` as they stand now, in one step, so the count line always
// matches the set lines. A failure keeps the file that was there and shows "ファイルを保存できませんでした".
bool saveListRows(const QString& path, const rb::ListBox& list, int columns);

} // namespace zelvo
