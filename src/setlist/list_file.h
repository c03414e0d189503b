#pragma once

#include "platform/rowstore.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

// The list file shared by the set list and the choice list: a count line, then one line per set with the texts of
// cells 0..K-1 joined by "," (no blanks, no trailing comma). Written as UTF-8 with LF line ends.
namespace zelvo {

// NoData and CannotOpen leave the list as it was.
struct ListFileContents {
    enum class Status {
        // rows holds the sets: at least one, at most the count line's number
        Ok,
        // no count line that is a positive whole number, no set line behind it, or more rows than the memory budget
        // holds (platform::MemoryBudget(); also when memory runs out while reading): "データがありません"
        NoData,
        // the file could not be read, or is no regular file (a pipe, a device, a folder): "ファイルを開けませんでした"
        CannotOpen,
    };
    Status status = Status::NoData;
    // The sets, one row each, with the read's row cells: cells 0..K-1 hold the texts unchanged from the file (not
    // trimmed, padded or sorted; missing fields are ""), the cells after them are "". Empty unless Ok.
    platform::RowStore rows = platform::RowStore(1);
};

// Writes cells 0..columns-1 of every row atomically, block by block: every write and the flush are checked before the
// commit; on failure the file that stood at `path` is kept and false is returned; nothing is shown.
bool writeListFile(const QString& path, const platform::RowStore& rows, int columns);

// The count line as a positive whole number (digits only, blanks around it allowed); 0 when it is anything else.
// Counts too large for 64 bits read as the largest value: reading stops at the end of the file anyway.
qint64 listFileCount(QStringView countLine);

// Reads up to `count` set lines after the count line, stopping at the end of the data; lines beyond are ignored.
// Accepts UTF-8 with or without a byte-order mark and LF, CRLF or CR line ends. The file is read as a stream, only
// when it is a regular file.
ListFileContents readListFile(const QString& path, int columns);
// The same with rows of `rowCells` cells (at least `columns`): the cells after the file's are empty, ready for a list
// that keeps more columns than the file holds (the set list's grade and marker).
ListFileContents readListFile(const QString& path, int columns, int rowCells);
// The same from an open, seekable device at its start: the set lines are counted before any row is made.
ListFileContents readListFile(QIODevice& device, int columns, int rowCells);

// The memory one loaded row of `rowCells` cells is counted with against platform::MemoryBudget(): what the row store
// keeps for it (platform::RowStore::rowBytes). Texts other than short numbers are counted on top.
qint64 listRowBytes(int rowCells);

} // namespace zelvo
