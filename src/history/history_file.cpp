#include "history_file.h"

#include "game/game.h"

#include <QFile>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace zelvo {

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < size && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    double value = 0;
    bool anyDigit = false;
    while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9') {
        value = value * 10 + (text.at(i).unicode() - u'0');
        anyDigit = true;
        ++i;
    }
    if (i < size && text.at(i) == u'.') {
        ++i;
        double scale = 0.1;
        while (i < size && text.at(i) >= u'0' && text.at(i) <= u'9') {
            value += scale * (text.at(i).unicode() - u'0');
            scale /= 10;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0;
    return negative ? -value : value;
}

int countValue(const QString& countLine)
{
    const double value = std::trunc(leadingNumber(countLine));
    if (!std::isfinite(value))
        return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString nthField(const QString& line, int k)
{
    if (k < 1)
        return QString();
    qsizetype start = 0;
    for (int field = 1; field < k; ++field) {
        const qsizetype comma = line.indexOf(u',', start);
        if (comma < 0)
            return QString();
        start = comma + 1;
    }
    const qsizetype end = line.indexOf(u',', start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

std::optional<int> numberColumn(const QString& text, int highest)
{
    // The whole part of the leading number decides, so "7", "07" and " 7" agree; anything that is not 1 .. highest
    // (empty text, letters, 0, "38" in a 37-number game) gives no column rather than an index outside the chart.
    const double value = std::trunc(leadingNumber(text));
    if (value < 1 || value > highest)
        return std::nullopt;
    return int(value) - 1;
}

QString HistoryFile::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= rows.size())
        return QString();
    return rows.at(row).value(column);
}

HistoryFile parseHistory(const QStringList& lines, const Game& game)
{
    HistoryFile history;
    history.countLine = lines.value(0);
    history.count = countValue(history.countLine);

    // A count larger than the file stops at its last line: a huge count must not freeze or exhaust memory.
    const qsizetype present = qMax<qsizetype>(0, lines.size() - 1);
    const qsizetype read = qBound(qsizetype(0), qsizetype(history.count), present);
    const int fields = game.K + game.B;
    history.drawLines.reserve(read);
    history.rows.reserve(read);
    for (qsizetype i = 1; i <= read; ++i) {
        const QString& line = lines.at(i);
        history.drawLines.append(line);
        QStringList row;
        row.reserve(fields);
        for (int k = 1; k <= fields; ++k)
            row.append(nthField(line, k));
        history.rows.append(row);
    }
    return history;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\n' && ch != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return splitLines(text);
}

std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game)
{
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return std::nullopt;
    return parseHistory(*lines, game);
}

int mainElement(const Game& game, int draw, int index)
{
    return game.K * draw + index + 1;
}

int bonusElement(const Game& game, int draw, int index)
{
    return game.K * game.D + game.B * draw + index + 1;
}

int recentTableUpperBound(const Game& game)
{
    return game.D * (game.K + game.B);
}

QStringList emptyRecentTable(const Game& game)
{
    QStringList table;
    table.resize(recentTableUpperBound(game) + 1);
    return table;
}

void loadRecentTable(QStringList& table, const HistoryFile& history, const Game& game)
{
    const qsizetype upper = recentTableUpperBound(game);
    if (table.size() < upper + 1)
        table.resize(upper + 1);

    // The line buffer: the count line, then draw line i at element i, the array growing by one per line read.
    table[0] = history.countLine;
    for (qsizetype i = 1; i <= history.drawLines.size(); ++i) {
        table.append(QString());
        table[i] = history.drawLines.at(i - 1);
    }

    // The recent draws over the front of the buffer; a draw the history does not hold is empty.
    for (int r = 0; r < game.D; ++r)
        for (int c = 0; c < game.K; ++c)
            table[mainElement(game, r, c)] = history.cell(r, c);
    for (int r = 0; r < game.D; ++r)
        for (int j = 0; j < game.B; ++j)
            table[bonusElement(game, r, j)] = history.cell(r, game.K + j);
}

QStringList recentTable(const HistoryFile& history, const Game& game)
{
    QStringList table = emptyRecentTable(game);
    loadRecentTable(table, history, game);
    return table;
}

QList<ChartWrite> drawChartWrites(const QStringList& table, const Game& game)
{
    QList<ChartWrite> writes;
    for (int r = 0; r < game.D; ++r) {
        // Row 0 is always written; a later row with no first number ends the chart there.
        if (r > 0 && table.value(mainElement(game, r, 0)).isEmpty())
            break;
        for (int c = 0; c < game.K; ++c) {
            const QString text = table.value(mainElement(game, r, c));
            if (const std::optional<int> column = numberColumn(text, game.N))
                writes.append({ r, *column, text });
        }
        for (int j = 0; j < game.B; ++j) {
            if (const std::optional<int> column = numberColumn(table.value(bonusElement(game, r, j)), game.N))
                writes.append({ r, *column, kBonusMark.toString() });
        }
    }
    return writes;
}

QList<QStringList> drawChart(const QStringList& table, const Game& game)
{
    QList<QStringList> chart(game.D, QStringList(game.N, kBlankCell.toString()));
    for (const ChartWrite& write : drawChartWrites(table, game))
        chart[write.row][write.column] = write.text;
    return chart;
}

QList<RecentDrawField> recentDrawFields(const QStringList& table, const Game& game)
{
    QList<RecentDrawField> fields;
    fields.reserve(game.D * (game.K + game.B));
    for (int r = 0; r < game.D; ++r) {
        const QChar letter(u'a' + r);
        for (int c = 0; c < game.K; ++c) {
            const int element = mainElement(game, r, c);
            fields.append(
                { QStringLiteral("%1_Text%2").arg(letter).arg(c + 1), element, table.value(element), 0x000000 });
        }
    }
    for (int r = 0; r < game.D; ++r) {
        const QChar letter(u'a' + r);
        for (int j = 0; j < game.B; ++j) {
            const int element = bonusElement(game, r, j);
            // With a single bonus number its field carries no digit.
            const QString name = game.B == 1 ? QStringLiteral("%1_Textb").arg(letter)
                                             : QStringLiteral("%1_Textb%2").arg(letter).arg(j + 1);
            fields.append({ name, element, table.value(element), 0x000000 });
        }
    }
    return fields;
}

} // namespace zelvo
