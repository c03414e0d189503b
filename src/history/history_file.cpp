#include "history_file.h"

#include "game/game.h"
#include "platform/memory_budget.h"
#include "platform/services.h"
#include "platform/textfile.h"

#include <cmath>

namespace zelvo {

int countValue(const QString& countLine)
{
    return platform::CInt(platform::Val(countLine));
}

std::optional<int> numberColumn(const QString& text, int highest)
{
    // The whole part of the leading number decides, so "7", "07" and " 7" agree; anything that is not 1 .. highest
    // (empty text, letters, 0, "38" in a 37-number game) gives no column rather than an index outside the chart.
    const double value = std::trunc(platform::Val(text));
    if (value < 1 || value > highest)
        return std::nullopt;
    return int(value) - 1;
}

QString HistoryFile::cell(qsizetype row, qsizetype column) const
{
    // Checked before the store's int indexes see them, so a far index cannot wrap onto a draw.
    if (row < 0 || row >= rowCount() || column < 0 || column >= rows.columns())
        return QString();
    return rows.cell(int(row), int(column));
}

qint64 historyLineBytes(const Game& game)
{
    // What the history list's store keeps for the row (platform::RowStore::rowBytes, which also covers a duplicate-test
    // key the history list never makes; a row holding texts other than numbers counts its copy and texts beside
    // this), and four 24-byte slots: the draw line's among the draw lines (reserved for the lines counted) and up to
    // three of the line buffer, which grows by one element per line (its array doubling, the old one held while it
    // is copied). The store is handed to the history list whole, so no row is counted twice.
    return platform::RowStore::rowBytes(game.K + game.B) + 4 * 24;
}

std::optional<HistoryFile> readHistory(QIODevice& device, const Game& game, qint64 budget)
{
    HistoryFile history;
    const int fields = game.K + game.B;
    history.rows = platform::RowStore(fields);
    const platform::CountedLines read = platform::ReadCountedLines(
        device, historyLineBytes(game), budget,
        [&history](const QString& countLine) {
            history.countLine = countLine;
            history.count = countValue(countLine);
            return qint64(history.count);
        },
        [&history](qint64 lines) {
            history.drawLines.reserve(lines);
            history.rows.reserve(lines);
        },
        [&](QByteArrayView line) {
            qint64 heap = platform::AppendFieldsRow(history.rows, line, ',', fields);
            history.drawLines.append(platform::DecodeText(line, heap));
            return heap;
        },
        // Every draw line's text is kept whole: a file of long lines is refused before any is read in.
        [](QByteArrayView line) { return platform::LeastTextHeapBytes(line); });
    // A file that could not be read to the end or is too large for memory is not half loaded.
    if (read.status != platform::CountedLines::Status::Ok)
        return std::nullopt;
    return history;
}

std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game, qint64 budget)
{
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
    if (!file)
        return std::nullopt;
    return readHistory(*file, game, budget);
}

std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game)
{
    return readHistoryFile(path, game, platform::MemoryBudget());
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
