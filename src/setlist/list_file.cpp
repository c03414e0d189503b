#include "list_file.h"

#include "platform/services.h"
#include "platform/textfile.h"

#include <QBuffer>

#include <limits>

namespace zelvo {

namespace {

    // Slots of one row in the containers a load passes it through (the rows read, the rows handed to the list, the
    // list's own storage: 24 bytes each) and the list view's bookkeeping of a row, with room to spare.
    constexpr qint64 kRowSlotBytes = 128;

} // namespace

QString listFileSetLine(const QStringList& cells, int columns)
{
    QString line;
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            line += QLatin1Char(',');
        if (c < cells.size())
            line += cells.at(c);
    }
    return line;
}

bool writeListFile(const QString& path, int rowCount, const std::function<QString(int, int)>& cell, int columns)
{
    rowCount = qMax(0, rowCount);
    QStringList cells;
    // The caller reports a failure in its own words.
    return rb::WriteTextFile(path, qsizetype(rowCount) + 1, [&](qsizetype line) {
        if (line == 0)
            return QString::number(rowCount);
        cells.clear();
        for (int c = 0; c < columns; ++c)
            cells.append(cell(int(line - 1), c));
        return listFileSetLine(cells, columns);
    });
}

bool writeListFile(const QString& path, const QList<QStringList>& rows, int columns)
{
    return writeListFile(
        path, static_cast<int>(rows.size()),
        [&rows](int r, int c) { return c < rows.at(r).size() ? rows.at(r).at(c) : QString(); }, columns);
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
    // The array of cells as the allocator rounds it (a header, 24 bytes per cell, the allocator's own word). The
    // total agrees with the peak a load through the set list takes per row (bench/bigfile_bench).
    return (16 + 24 * qint64(rowCells) + 8 + 15) / 16 * 16 + kRowSlotBytes;
}

ListFileContents readListFile(QIODevice& device, int columns, int rowCells)
{
    rowCells = qMax(rowCells, columns);
    ListFileContents contents;
    const rb::CountedLines read = rb::ReadCountedLines(
        device, listRowBytes(rowCells), rb::MemoryBudget(),
        // Anything but a positive whole number ("0", "abc", "-3", "") is answered like the empty list's "0": nothing
        // is loaded, so the list is never emptied by a broken file. No list holds more rows than an int counts.
        [](const QString& countLine) {
            return qMin<qint64>(listFileCount(countLine), std::numeric_limits<int>::max());
        },
        [&contents](qint64 lines) { contents.rows.reserve(lines); },
        [&](QByteArrayView line) {
            QStringList cells;
            cells.reserve(rowCells);
            const qint64 heap = rb::AppendFields(cells, line, ',', columns);
            while (cells.size() < rowCells)
                cells.append(QString());
            contents.rows.append(std::move(cells));
            return heap;
        });
    switch (read.status) {
    case rb::CountedLines::Status::Unreadable:
        return ListFileContents { ListFileContents::Status::CannotOpen, {} };
    case rb::CountedLines::Status::TooLarge:
        // More rows than the memory budget holds, or memory ran out on the way: nothing is loaded.
        return ListFileContents {};
    case rb::CountedLines::Status::Ok:
        break;
    }
    // A count with no set line behind it has nothing to load either; loading it would leave an empty list in the
    // state of a filled one.
    if (!contents.rows.isEmpty())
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
