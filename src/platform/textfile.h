#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

// Text files as streams: the loaders read them line by line and keep only what they need, and writers write them
// block by block.
namespace platform {

class RowStore;

// True when `path` names a regular file (or a link to one). A pipe, a device or a folder is no file to read:
// reading a pipe could wait for ever, a device could never end.
bool IsRegularFile(const QString& path);

// Opens `path` for reading when it is a regular file; null otherwise (missing, unreadable, a pipe, a device, a
// folder). Opening never waits: the file kind is checked on the opened handle, so a pipe put in the file's place
// after a check is refused as well.
std::unique_ptr<QFile> OpenRegularFile(const QString& path);

// Reads the lines of a device in blocks: UTF-8, LF, CRLF or CR line ends, a byte-order mark at the start stripped.
// Only the block being read and the current line are held.
class TextLineReader {
public:
    explicit TextLineReader(QIODevice& device);

    // The next line without its line end; false at the end of the data (or when reading failed).
    bool readLine(QString& line);
    // The next line's bytes without its line end, valid until the next read; false at the end of the data.
    bool readRawLine(QByteArrayView& bytes);
    // Skips up to `limit` lines without decoding them; returns how many there were.
    qint64 skipLines(qint64 limit);
    // A read of the device failed: what was read so far is not the whole file.
    bool failed() const { return m_failed; }

private:
    bool fill();
    qsizetype lineEndFrom(qsizetype from);

    QIODevice& m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0; // start of the unread data in m_buffer
    qsizetype m_lineFeedAt = -1; // the first LF in m_buffer at or after the last search (its size: none); -1: unknown
    bool m_started = false;
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_skipLineFeed = false; // the last line ended in CR at the end of a block: a LF next belongs to it
};

// What ReadCountedLines found.
struct CountedLines {
    enum class Status {
        Ok,
        // the data could not be read to its end (or changed while it was read)
        Unreadable,
        // the counted lines would not fit the budget, or memory ran out while they were kept
        TooLarge,
    };
    Status status = Status::Unreadable;
    QString countLine; // the first line as written; empty for empty data
    qint64 lines = 0; // lines handed to `take`
};

// Reads data made of a count line and the lines it counts, as a stream, from a seekable device at its start.
// `wanted(countLine)` tells how many lines to read; a first pass counts them (stopping at the end of the data, so no
// count is trusted to size anything) and refuses them when each counted with `lineBytes` they would not fit
// `budget`. Then `begin(lines)` runs and `take(line)` once per line with the line's bytes; it returns the heap bytes
// it kept beyond `lineBytes`, and reading stops as soon as the total outgrows the budget. Memory running out
// (std::bad_alloc, also in `take`) is reported as TooLarge; then the caller drops what it kept.
// `leastHeap(line)`, when given, tells the first pass the least heap `take` will keep for a line beyond `lineBytes`
// (a loader that keeps every line's text): lines whose texts alone outgrow the budget are refused before any is kept.
CountedLines ReadCountedLines(QIODevice& device, qint64 lineBytes, qint64 budget,
    const std::function<qint64(const QString& countLine)>& wanted, const std::function<void(qint64 lines)>& begin,
    const std::function<qint64(QByteArrayView line)>& take,
    const std::function<qint64(QByteArrayView line)>& leastHeap = {});

// The text of UTF-8 bytes. A short number text ("7", "07", "37") is one shared string, so a list of millions of sets
// keeps each number text once. `heapBytes` grows by the bytes the new text takes on the heap (nothing for a shared
// or an empty text).
QString DecodeText(QByteArrayView bytes, qint64& heapBytes);
// The least heap DecodeText keeps for these bytes, known without decoding them (a UTF-16 unit for every three bytes
// at least).
qint64 LeastTextHeapBytes(QByteArrayView bytes);

// Appends fields 1 .. count of a line's UTF-8 bytes split at `separator` to `fields`: a missing field is empty,
// fields after `count` are dropped. Each field is decoded by DecodeText; returns the bytes the new texts take on the
// heap.
qint64 AppendFields(QStringList& fields, QByteArrayView line, char separator, int count);

// Appends a line's fields 1 .. count split at `separator` to `rows` as one row, as AppendFields splits them (count at
// most rows.columns(); the row's cells after them are ""). A row whose fields are all "", one- or two-digit numbers
// is kept as their codes; any other text is kept as it stands, with the rest of its row. Returns the heap bytes the
// row takes beyond RowStore::rowBytes: nothing for a row of codes, its texts and its kept copy otherwise.
qint64 AppendFieldsRow(RowStore& rows, QByteArrayView line, char separator, int count);

// The size a writer fills a block to before it is written.
constexpr qsizetype kWriteBlockBytes = 1 << 16;

// The writer of every save: writes the bytes `next` gives to `device`, block by block. `next(block)` appends the next
// bytes to the empty `block` (about kWriteBlockBytes) and returns whether more follow. Every write is checked; false at
// the first one that fails (the device then holds a part of the bytes).
bool WriteBlocks(QIODevice& device, const std::function<bool(QByteArray& block)>& next);

// Writes the bytes `next` gives to `path` atomically, through WriteBlocks. Every write, the flush and the file's error
// state are checked before the new file takes the old one's place; on any failure nothing is committed and the file
// that stood at `path` is kept. Shows nothing: the caller reports a failure in its own words.
bool WriteFileBlocks(const QString& path, const std::function<bool(QByteArray& block)>& next);

// The blocks of `count` lines, line(0) .. line(count - 1), each as UTF-8 followed by LF: a `next` for the writers
// above.
std::function<bool(QByteArray& block)> TextLineBlocks(qsizetype count, std::function<QString(qsizetype)> line);

// Writes the lines to `path` atomically, as WriteFileBlocks does.
bool WriteTextFile(const QString& path, qsizetype count, const std::function<QString(qsizetype)>& line);

} // namespace platform
