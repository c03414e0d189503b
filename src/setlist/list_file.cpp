#include "list_file.h"

#include "platform/services.h"

#include <limits>

namespace zelvo {

namespace {

    // Fields 1..columns of a set line; a missing field is "".
    QStringList setFields(const QString& line, int columns)
    {
        static const QString comma = QStringLiteral(",");
        QStringList fields;
        fields.reserve(columns);
        for (int k = 1; k <= columns; ++k)
            fields.append(rb::NthField(line, comma, k));
        return fields;
    }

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
    QStringList lines;
    lines.reserve(qMax(0, rowCount) + 1);
    lines.append(QString::number(qMax(0, rowCount)));
    QStringList cells;
    for (int r = 0; r < rowCount; ++r) {
        cells.clear();
        for (int c = 0; c < columns; ++c)
            cells.append(cell(r, c));
        lines.append(listFileSetLine(cells, columns));
    }
    // The caller reports a failure in its own words.
    return rb::WriteTextLines(path, lines, false);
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
    return parseListLines(rb::SplitTextLines(data), columns);
}

ListFileContents parseListLines(const QStringList& lines, int columns)
{
    ListFileContents contents;
    if (lines.isEmpty())
        return contents;
    // Anything but a positive whole number ("0", "abc", "-3", "") is answered like the empty list's "0": nothing
    // is loaded, so the list is never emptied by a broken file.
    const qint64 count = listFileCount(lines.first());
    if (count <= 0)
        return contents;

    // The count only bounds the loop; the rows grow with the lines actually present.
    const qsizetype last = qMin<qint64>(count, lines.size() - 1);
    contents.rows.reserve(last);
    for (qsizetype i = 1; i <= last; ++i)
        contents.rows.append(setFields(lines.at(i), columns));
    // A count with no set line behind it has nothing to load either; loading it would leave an empty list in the
    // state of a filled one.
    if (!contents.rows.isEmpty())
        contents.status = ListFileContents::Status::Ok;
    return contents;
}

ListFileContents readListFile(const QString& path, int columns)
{
    const std::optional<QStringList> lines = rb::ReadTextLines(path);
    if (!lines) {
        ListFileContents contents;
        contents.status = ListFileContents::Status::CannotOpen;
        return contents;
    }
    return parseListLines(*lines, columns);
}

} // namespace zelvo
