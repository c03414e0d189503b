#include "history_file.h"

#include "game/game.h"
#include "platform/services.h"
#include "platform/textfile.h"

#include <QBuffer>

#include <cmath>
#include <limits>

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
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    rb::WriteTextLines(buffer, lines);
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    return readHistory(buffer, game, std::numeric_limits<qint64>::max()).value_or(HistoryFile {});
}

qint64 historyLineBytes(const Game& game)
{
    // The fields' array as the allocator rounds it, and 24-byte slots: the draw lines and the rows read (lists that
    // may have doubled while growing), the history list's rows (handed over and kept) and the line buffer's element
    // (copied once while the new buffer is made aside).
    return (16 + 24 * qint64(game.K + game.B) + 8 + 15) / 16 * 16 + 8 * 24;
}

std::optional<HistoryFile> readHistory(QIODevice& device, const Game& game, qint64 budget)
{
    try {
        HistoryFile history;
        rb::TextLineReader reader(device);
        reader.readLine(history.countLine);
        history.count = countValue(history.countLine);

        // A first pass counts the draw lines that will be read, at most the count and never past the end of the
        // file, so a history too large for memory is refused before anything is kept.
        const qint64 lineBytes = historyLineBytes(game);
        const qint64 wanted = qMin<qint64>(qMax(0, history.count), budget / lineBytes + 1);
        const qint64 present = reader.skipLines(wanted);
        if (reader.failed() || present * lineBytes > budget || !device.seek(0))
            return std::nullopt;

        rb::TextLineReader lines(device);
        QString countLine;
        lines.readLine(countLine);
        const int fields = game.K + game.B;
        history.drawLines.reserve(present);
        history.rows.reserve(present);
        qint64 used = 0;
        QByteArrayView line;
        for (qint64 i = 0; i < present && lines.readRawLine(line); ++i) {
            QStringList row;
            row.reserve(fields);
            used += lineBytes + rb::AppendFields(row, line, ',', fields);
            history.drawLines.append(rb::DecodeText(line, used));
            // Long lines take memory beyond the lines' own count: the file is given up once it outgrows the budget.
            if (used > budget)
                return std::nullopt;
            history.rows.append(std::move(row));
        }
        // A file that could not be read to the end, or that changed between the two passes, is not half loaded.
        if (lines.failed() || history.rows.size() != present)
            return std::nullopt;
        return history;
    } catch (const std::bad_alloc&) {
        // Memory ran out in spite of the budget (other programs took it): the history is not loaded.
        return std::nullopt;
    }
}

std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game, qint64 budget)
{
    const std::unique_ptr<QFile> file = rb::OpenRegularFile(path);
    if (!file)
        return std::nullopt;
    return readHistory(*file, game, budget);
}

std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game)
{
    return readHistoryFile(path, game, rb::MemoryBudget());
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
