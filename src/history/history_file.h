#pragma once

#include "platform/rowstore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QIODevice;

namespace zelvo {

struct Game;

// The count line as a whole number (the runtime's text-to-number conversion, truncated toward zero and clamped to
// the 32-bit range).
int countValue(const QString& countLine);

// Chart column (0 .. highest - 1) of a number text: "7", "07" and " 7" give 6. Empty when the text is no number
// 1 .. highest, so a stray value never indexes a chart or a board.
std::optional<int> numberColumn(const QString& text, int highest);

// One read of the history file.
struct HistoryFile {
    QString countLine; // line 1 exactly as written
    int count = 0; // what the count line says; may be 0 or less, or more than the lines present
    QStringList drawLines; // draw line i at index i - 1, whole, exactly as written
    // The history list: one row per draw line, K + B cells each (the history list's columns, so it is put in place
    // as it is).
    platform::RowStore rows = platform::RowStore(1);

    qsizetype rowCount() const { return rows.rowCount(); }
    // Cell of the history list; "" outside its rows or columns, so a missing draw reads as empty.
    QString cell(qsizetype row, qsizetype column) const;
};

// Reads and parses a history file as a stream. Reads min(count, lines present) draw lines: the count is never trusted
// to size anything, and lines the file does not have are not invented (a missing recent draw still reads as empty
// through cell()). Lines after the counted ones are never looked at. Empty when it does not exist, is no regular file
// (a folder, a pipe, a device), cannot be read, or when what a load keeps of it would not fit in `budget` bytes (each
// draw line counted with historyLineBytes() and its texts; also when memory runs out while reading): the loader
// treats all of these like a missing file.
std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game, qint64 budget);
// The same with the whole memory budget (platform::MemoryBudget()).
std::optional<HistoryFile> readHistoryFile(const QString& path, const Game& game);
// The same from an open, seekable device at its start: the draw lines are counted before any is kept.
std::optional<HistoryFile> readHistory(QIODevice& device, const Game& game, qint64 budget);

// The memory one draw line is counted with against the budget, beside its texts: its row in the history list's store,
// its slots among the draw lines and in the line buffer.
qint64 historyLineBytes(const Game& game);

// The recent-draw table: element 0 the count line, main number c of recent draw r at mainElement(r, c), bonus
// number j at bonusElement(r, j), every value the field's text unchanged; above the two blocks the tail of raw
// draw lines the line buffer leaves behind.
int mainElement(const Game& game, int draw, int index);
int bonusElement(const Game& game, int draw, int index);
int recentTableUpperBound(const Game& game); // D * (K + B)

// The table as the main window creates it: elements 0 .. D * (K + B), all empty.
QStringList emptyRecentTable(const Game& game);

// One load into an existing table: element 0 the count line, one element appended per draw line read and draw line
// i stored at element i, then the first D draws copied over elements 1 .. D * (K + B). The table only grows.
void loadRecentTable(QStringList& table, const HistoryFile& history, const Game& game);

// A fresh table after one load.
QStringList recentTable(const HistoryFile& history, const Game& game);

// One cell write of the draw chart, in the order the chart is written.
struct ChartWrite {
    int row = 0;
    int column = 0;
    QString text; // the number as the file writes it, or "★" for a bonus number

    bool operator==(const ChartWrite&) const = default;
};

inline constexpr QStringView kBonusMark = u"★";
inline constexpr QStringView kBlankCell = u" ";

// The chart's writes for a table: row 0 always, later rows until the first whose first main number is empty.
// Values that are no number 1 .. N are skipped.
QList<ChartWrite> drawChartWrites(const QStringList& table, const Game& game);

// The whole chart after a load into a blank chart: D rows of N cells, " " where nothing was written.
QList<QStringList> drawChart(const QStringList& table, const Game& game);

// One recent-draw field of the winning-numbers window.
struct RecentDrawField {
    QString name; // control name: "a_Text1", "a_Textb1" (two bonus numbers) or "a_Textb" (one)
    int element = 0; // element of the recent-draw table it shows
    QString text;
    quint32 textColour = 0x000000; // 0xRRGGBB
};

// Every recent-draw field in the order a load writes their texts: the main-number fields row by row, then the bonus
// fields row by row. A load first sets all of them black, then writes all texts.
QList<RecentDrawField> recentDrawFields(const QStringList& table, const Game& game);

} // namespace zelvo
