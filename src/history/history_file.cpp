#include "history_file.h"

#include "game/game.h"
#include "platform/services.h"

#include <cmath>

namespace zelvo {

int countValue(const QString& countLine)
{
    return rb::CInt(rb::Val(countLine));
}

std::optional<int> numberColumn(const QString& text, int highest)
{
    // The whole part of the leading number decides, so "7", "07" and " 7" agree; anything that is not 1 .. highest
    // (empty text, letters, 0, "38" in a 37-number game) gives no column rather than an index outside the chart.
    const double value = std::trunc(rb::Val(text));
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
            row.append(rb::NthField(line, QStringLiteral(","), k));
        history.rows.append(row);
    }
    return history;
}

std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game)
{
    const std::optional<QStringList> lines = rb::ReadTextLines(path);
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
