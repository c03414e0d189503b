#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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
        // holds (rb::MemoryBudget(); also when memory runs out while reading): "データがありません"
        NoData,
        // the file could not be read, or is no regular file (a pipe, a device, a folder): "ファイルを開けませんでした"
        CannotOpen,
    };
    Status status = Status::NoData;
    // Each row holds exactly K texts, unchanged from the file (not trimmed, padded or sorted); missing fields are "".
    QList<QStringList> rows;
};

// One set line: cells 0..columns-1 joined by ","; cells beyond the row are "".
QString listFileSetLine(const QStringList& cells, int columns);
// Writes atomically, line by line: every write and the flush are checked before the commit; on failure the file that
// stood at `path` is kept and false is returned; nothing is shown.
bool writeListFile(const QString& path, const QList<QStringList>& rows, int columns);
// The same for a list read cell by cell (row 0..rowCount-1, column 0..columns-1).
bool writeListFile(
    const QString& path, int rowCount, const std::function<QString(int row, int column)>& cell, int columns);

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
// The same for the file's bytes.
ListFileContents parseListFile(const QByteArray& data, int columns);

// The memory one loaded row of `rowCells` cells is counted with against rb::MemoryBudget(): the array of its cells
// and its slots in the containers a load passes it through. Texts other than short numbers are counted on top.
qint64 listRowBytes(int rowCells);

} // namespace zelvo
