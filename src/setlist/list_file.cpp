#include "list_file.h"

#include "platform/memory_budget.h"
#include "platform/textfile.h"

#include <array>
#include <cstring>
#include <limits>

namespace zelvo {

namespace {

    using platform::CellCode;
    namespace cellcode = platform::cellcode;

    // The bytes of each number code's text ("", "0".."9", "00".."99"), looked up once per cell.
    struct CodeBytes {
        std::array<char, 2> bytes {};
        int size = 0;
    };
    const std::array<CodeBytes, 256>& codeBytes()
    {
        static const std::array<CodeBytes, 256> table = [] {
            std::array<CodeBytes, 256> t {};
            for (int code = 0; code < cellcode::kWordFirst; ++code)
                t[size_t(code)].size = cellcode::codeUtf8(CellCode(code), t[size_t(code)].bytes.data());
            return t;
        }();
        return table;
    }

    // Appends one set line: number codes as their bytes, other cells as the UTF-8 of their text.
    void appendSetLine(QByteArray& block, const platform::RowStore& rows, int row, int columns)
    {
        const std::array<CodeBytes, 256>& textBytes = codeBytes();
        const CellCode* codes = rows.rowCodes(row);
        const int stored = std::min(columns, rows.columns());
        // Room for every cell as a number code and the separators; a longer text makes room for itself.
        qsizetype used = block.size();
        block.resize(used + 3 * qsizetype(columns) + 1);
        char* out = block.data() + used;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                *out++ = ',';
            const CellCode code = c < stored ? codes[c] : cellcode::kEmpty;
            if (code < cellcode::kWordFirst) {
                const CodeBytes& bytes = textBytes[code];
                out[0] = bytes.bytes[0];
                out[1] = bytes.bytes[1];
                out += bytes.size;
                continue;
            }
            const QByteArray text = rows.cell(row, c).toUtf8();
            used = out - block.constData();
            block.resize(used + text.size() + 3 * qsizetype(columns - c) + 1);
            out = block.data() + used;
            std::memcpy(out, text.constData(), size_t(text.size()));
            out += text.size();
        }
        *out++ = '\n';
        block.resize(out - block.constData());
    }

} // namespace

bool writeListFile(const QString& path, const platform::RowStore& rows, int columns)
{
    const int count = rows.rowCount();
    int next = -1; // the count line first
    // The caller reports a failure in its own words.
    return platform::WriteFileBlocks(path, [&](QByteArray& block) {
        if (next < 0) {
            block.append(QByteArray::number(count)).append('\n');
            next = 0;
        }
        for (; next < count && block.size() < platform::kWriteBlockBytes; ++next)
            appendSetLine(block, rows, next, columns);
        return next < count;
    });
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

qint64 listRowBytes(int rowCells)
{
    return platform::RowStore::rowBytes(rowCells);
}

ListFileContents readListFile(QIODevice& device, int columns, int rowCells)
{
    rowCells = qMax(rowCells, columns);
    ListFileContents contents;
    contents.rows = platform::RowStore(rowCells);
    const platform::CountedLines read = platform::ReadCountedLines(
        device, listRowBytes(rowCells), platform::MemoryBudget(),
        // Anything but a positive whole number ("0", "abc", "-3", "") is answered like the empty list's "0": nothing
        // is loaded, so the list is never emptied by a broken file. No list holds more rows than an int counts.
        [](const QString& countLine) {
            return qMin<qint64>(listFileCount(countLine), std::numeric_limits<int>::max());
        },
        [&contents](qint64 lines) { contents.rows.reserve(lines); },
        [&](QByteArrayView line) { return platform::AppendFieldsRow(contents.rows, line, ',', columns); });
    switch (read.status) {
    case platform::CountedLines::Status::Unreadable:
        return ListFileContents { ListFileContents::Status::CannotOpen };
    case platform::CountedLines::Status::TooLarge:
        // More rows than the memory budget holds, or memory ran out on the way: nothing is loaded.
        return ListFileContents {};
    case platform::CountedLines::Status::Ok:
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
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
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
