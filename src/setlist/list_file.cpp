#include "list_file.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace zelvo {

namespace {

    // Next line of `text` from `pos`, without its line end (LF, CRLF or CR); false at the end of the text. A line end
    // at the very end of the text closes the last line and starts no empty one.
    bool nextLine(QStringView text, qsizetype& pos, QStringView& line)
    {
        const qsizetype n = text.size();
        if (pos >= n)
            return false;
        qsizetype end = pos;
        while (end < n && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        line = text.mid(pos, end - pos);
        if (end < n && text.at(end) == QLatin1Char('\r') && end + 1 < n && text.at(end + 1) == QLatin1Char('\n'))
            pos = end + 2;
        else
            pos = end + 1;
        return true;
    }

    QStringList setFields(QStringView line, int columns)
    {
        QStringList fields;
        fields.reserve(columns);
        qsizetype start = 0;
        for (int k = 0; k < columns; ++k) {
            if (start > line.size()) {
                fields.append(QString());
                continue;
            }
            qsizetype comma = line.indexOf(QLatin1Char(','), start);
            if (comma < 0)
                comma = line.size();
            fields.append(line.mid(start, comma - start).toString());
            start = comma + 1;
        }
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

QString listFileText(const QList<QStringList>& rows, int columns)
{
    QString text = QString::number(rows.size()) + QLatin1Char('\n');
    text.reserve(text.size() + rows.size() * (columns * 3 + 1));
    for (const QStringList& row : rows) {
        text += listFileSetLine(row, columns);
        text += QLatin1Char('\n');
    }
    return text;
}

bool writeListFile(
    const QString& path, int rowCount, const std::function<QString(int, int)>& cell, int columns, QString* errorString)
{
    QString text = QString::number(qMax(0, rowCount)) + QLatin1Char('\n');
    text.reserve(text.size() + qMax(0, rowCount) * (columns * 3 + 1));
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += QLatin1Char(',');
            text += cell(r, c);
        }
        text += QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (errorString)
        *errorString = file.errorString();
    file.cancelWriting();
    return false;
}

bool writeListFile(const QString& path, const QList<QStringList>& rows, int columns, QString* errorString)
{
    return writeListFile(
        path, static_cast<int>(rows.size()),
        [&rows](int r, int c) { return c < rows.at(r).size() ? rows.at(r).at(c) : QString(); }, columns, errorString);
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
    ListFileContents contents;
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QString text = QString::fromUtf8(bytes);

    qsizetype pos = 0;
    QStringView line;
    if (!nextLine(text, pos, line))
        return contents;
    // Anything but a positive whole number ("0", "abc", "-3", "") is answered like the empty list's "0": nothing
    // is loaded, so the list is never emptied by a broken file.
    qint64 count = listFileCount(line);
    if (count <= 0)
        return contents;

    // The count only bounds the loop; the rows grow with the lines actually present.
    while (count > 0 && nextLine(text, pos, line)) {
        contents.rows.append(setFields(line, columns));
        --count;
    }
    // A count with no set line behind it has nothing to load either; loading it would leave an empty list in the
    // state of a filled one.
    if (!contents.rows.isEmpty())
        contents.status = ListFileContents::Status::Ok;
    return contents;
}

ListFileContents readListFile(const QString& path, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ListFileContents contents;
        contents.status = ListFileContents::Status::CannotOpen;
        return contents;
    }
    return parseListFile(file.readAll(), columns);
}

} // namespace zelvo
