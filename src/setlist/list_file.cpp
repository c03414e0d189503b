#include "list_file.h"

#include "platform/services.h"
#include "platform/textfile.h"

#include <QBuffer>

#include <array>
#include <cstring>
#include <limits>

namespace zelvo {

namespace {

    using rb::CellCode;
    namespace cellcode = rb::cellcode;

    // No list has more columns than this; wider rows take the path of texts.
    constexpr int kMostCodes = 16;

    // The codes of fields 1 .. codes.size() of a set line when every one is "", a one- or a two-digit number (a
    // missing field is ""); false as soon as one is any other text. Nearly every line of a list file is such a line.
    bool fixedFields(QByteArrayView line, std::span<CellCode> codes)
    {
        const char* data = line.data();
        const qsizetype size = line.size();
        qsizetype start = 0;
        for (CellCode& code : codes) {
            if (start > size) {
                code = cellcode::kEmpty;
                continue;
            }
            const void* comma = size > start ? std::memchr(data + start, ',', size_t(size - start)) : nullptr;
            const qsizetype end = comma ? static_cast<const char*>(comma) - data : size;
            code = cellcode::fixedCode(QByteArrayView(data + start, end - start));
            if (code == cellcode::kVerbatim)
                return false;
            start = end + 1;
        }
        return true;
    }

    // What a row kept verbatim costs beyond its codes: its copy of every cell (the array as the allocator rounds
    // it: a header, 24 bytes per cell, the allocator's own word) and its slot among the copies.
    qint64 verbatimRowBytes(int rowCells)
    {
        return (16 + 24 * qint64(rowCells) + 8 + 15) / 16 * 16 + qint64(sizeof(QStringList));
    }

    // Appends one set line: fixed codes as their bytes, other cells as the UTF-8 of their text.
    void appendSetLine(QByteArray& block, const rb::RowStore& rows, int row, int columns)
    {
        std::array<char, 3 * kMostCodes> fixed {};
        const CellCode* codes = rows.rowCodes(row);
        const int stored = std::min(columns, rows.columns());
        qsizetype used = 0;
        for (int c = 0; c < columns; ++c) {
            if (used + 3 > qsizetype(fixed.size())) {
                block.append(fixed.data(), used);
                used = 0;
            }
            if (c > 0)
                fixed[size_t(used++)] = ',';
            const CellCode code = c < stored ? codes[c] : cellcode::kEmpty;
            if (code < cellcode::kWordFirst) {
                used += cellcode::fixedUtf8(code, fixed.data() + used);
                continue;
            }
            block.append(fixed.data(), used);
            used = 0;
            block.append(rows.cell(row, c).toUtf8());
        }
        block.append(fixed.data(), used);
        block.append('\n');
    }

} // namespace

bool writeListFile(const QString& path, const rb::RowStore& rows, int columns)
{
    const int count = rows.rowCount();
    int next = -1; // the count line first
    // The caller reports a failure in its own words.
    return rb::WriteFileBlocks(path, [&](QByteArray& block) {
        if (next < 0) {
            block.append(QByteArray::number(count)).append('\n');
            next = 0;
        }
        for (; next < count && block.size() < rb::kWriteBlockBytes; ++next)
            appendSetLine(block, rows, next, columns);
        return next < count;
    });
}

bool writeListFile(const QString& path, const QList<QStringList>& rows, int columns)
{
    rb::RowStore store(columns);
    store.reserve(rows.size());
    for (const QStringList& row : rows)
        store.append(row);
    return writeListFile(path, store, columns);
}

qint64 listFileCount(QStringView countLine)
{
    const QStringView digits = countLine.trimmed();
    if (digits.isEmpty())
        return 0;
    qint64 value = 0;
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    for (QChar ch : digits) {
        if (ch.unicode() < '0' || ch.unicode() > '9')
            return 0;
        const int d = ch.unicode() - '0';
        value = value > (kLargest - d) / 10 ? kLargest : value * 10 + d;
    }
    return value;
}

ListFileContents parseListFile(const QByteArray& data, int columns)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readListFile(buffer, columns, columns);
}

qint64 listRowBytes(int rowCells)
{
    return rb::RowStore::rowBytes(rowCells);
}

ListFileContents readListFile(QIODevice& device, int columns, int rowCells)
{
    rowCells = qMax(rowCells, columns);
    ListFileContents contents;
    contents.rows = rb::RowStore(rowCells);
    std::array<CellCode, kMostCodes> codes {};
    const bool coded = columns <= kMostCodes;
    const std::span<CellCode> lineCodes(codes.data(), size_t(coded ? columns : 0));
    QStringList cells;
    const rb::CountedLines read = rb::ReadCountedLines(
        device, listRowBytes(rowCells), rb::MemoryBudget(),
        // Anything but a positive whole number ("0", "abc", "-3", "") is answered like the empty list's "0": nothing
        // is loaded, so the list is never emptied by a broken file. No list holds more rows than an int counts.
        [](const QString& countLine) {
            return qMin<qint64>(listFileCount(countLine), std::numeric_limits<int>::max());
        },
        [&contents](qint64 lines) { contents.rows.reserve(lines); },
        [&](QByteArrayView line) -> qint64 {
            if (coded && fixedFields(line, lineCodes)) {
                contents.rows.appendCodes(lineCodes);
                return 0;
            }
            // Any other text is kept as it stands, with the rest of its row.
            cells.clear();
            const qint64 heap = rb::AppendFields(cells, line, ',', columns);
            contents.rows.append(cells);
            return heap + verbatimRowBytes(rowCells);
        });
    switch (read.status) {
    case rb::CountedLines::Status::Unreadable:
        return ListFileContents { ListFileContents::Status::CannotOpen };
    case rb::CountedLines::Status::TooLarge:
        // More rows than the memory budget holds, or memory ran out on the way: nothing is loaded.
        return ListFileContents {};
    case rb::CountedLines::Status::Ok:
        break;
    }
    // A count with no set line behind it has nothing to load either; loading it would leave an empty list in the
    // state of a filled one.
    if (contents.rows.rowCount() > 0)
        contents.status = ListFileContents::Status::Ok;
    return contents;
}

ListFileContents readListFile(const QString& path, int columns, int rowCells)
{
    const std::unique_ptr<QFile> file = rb::OpenRegularFile(path);
    if (!file) {
        ListFileContents contents;
        contents.status = ListFileContents::Status::CannotOpen;
        return contents;
    }
    return readListFile(*file, columns, rowCells);
}

ListFileContents readListFile(const QString& path, int columns)
{
    return readListFile(path, columns, columns);
}

} // namespace zelvo
