/*
 * Tests how a draw-history text file is read into a HistoryFile and then turned into the
 * recent-draw table, the chart and the named display fields. A file goes through readHistoryFile
 * (or readHistory on a buffer), which gives nothing for an unreadable or over-budget source.
 * recentTable or loadRecentTable lay the rows out as the count line, a main block, a bonus block
 * and a tail of raw lines. drawChart, drawChartWrites and recentDrawFields read only that table.
 * Fixtures share one temporary directory under each game's history file name, so each write
 * replaces the last one. The memory tests override a process-wide budget seam and reset it
 * afterwards.
 */
#include "game/game.h"
#include "history/history_file.h"
#include "platform/memory_budget.h"
#include "platform/services.h"
#include "support/process_limits.h"
#include "support/special_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace zelvo;

namespace {

// One expected text at a zero-based row and column, checked against either the loaded rows or the
// chart.
struct Cell {
    int row = 0;
    int column = 0;
    QString text;
};

using Elements = QList<QPair<int, QString>>;
using Cells = QList<Cell>;
using Fields = QList<QPair<QString, QString>>;

// Any value other than 7 or 6 selects the five-number game, not just 5.
const Game& gameWith(int k)
{
    return k == 7 ? zelvo7Game() : k == 6 ? zelvo6Game() : zelvo5Game();
}

// Copies the literal's bytes up to its terminating NUL with no conversion, so UTF-8 texts such as
// the wide digits reach the reader exactly as written.
QByteArray utf8(const char* text)
{
    return QByteArray(text);
}

// The history a file of these lines (each ended by LF) loads as.
HistoryFile historyOf(const QStringList& lines, const Game& g)
{
    // Joining and then appending LF ends every line with LF, the last one included; an empty list
    // gives a file of a single LF.
    QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // An unlimited budget means only the content can make the read fail.
    std::optional<HistoryFile> history = readHistory(buffer, g, std::numeric_limits<qint64>::max());
    // A failed read becomes a default-constructed HistoryFile, so callers such as reloadGrowsTail
    // always get an object to load.
    return history ? std::move(*history) : HistoryFile {};
}

// Every row of a store as its texts.
QList<QStringList> allCells(const platform::RowStore& rows)
{
    // Collects the texts row by row, so two stores can be compared with one QCOMPARE on plain
    // string lists.
    QList<QStringList> cells;
    for (int r = 0; r < rows.rowCount(); ++r)
        cells.append(rows.rowCells(r));
    return cells;
}

} // namespace

// Registers Cell so that QList<Cell> can serve as a QTest data column.
Q_DECLARE_METATYPE(Cell)

class TestHistoryFile : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void lineEnds_data();
    void lineEnds();
    void missingFile_data();
    void missingFile();
    void textsKeptExactly_data();
    void textsKeptExactly();
    void memoryBudget_data();
    void memoryBudget();
    void hugeFileIsRefused();
    void memoryRunningOutLoadsNothing();
    void reloadGrowsTail();
    void fieldNames_data();
    void fieldNames();
    void numberColumn_data();
    void numberColumn();
    void sampleFiles_data();
    void sampleFiles();

private:
    // Shared by every test of the object; because fixture paths depend only on the game, rows of
    // the same game overwrite one file.
    QTemporaryDir m_dir;
    QString writeFixture(const Game& game, const QByteArray& bytes);
};

// Truncates any earlier fixture at the game's history path. An empty path signals a failed open or
// a short write. The QFile is closed when the function returns, so a following read sees all the
// bytes.
QString TestHistoryFile::writeFixture(const Game& game, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(game.historyFile);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Each row gives a file and what it must load as: the history rows, the recent table, the chart
// and the named fields. Indices in the expected elements follow the layout the rows imply. Element
// 0 is the count line, and main element (r, c) is 1 + r·K + c. Bonus elements follow after all D
// draws. For zelvo7 (K 7, B 2, D 7) draw 1 column 0 is element 8, and the first bonus is element
// 50.
void TestHistoryFile::load_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows"); // rows of the history list
    QTest::addColumn<int>("size"); // elements of matchBase_List after one load into a fresh table
    QTest::addColumn<Elements>("elements");
    QTest::addColumn<Cells>("history");
    QTest::addColumn<Cells>("chart");
    QTest::addColumn<int>("marked"); // chart cells that are not blank
    QTest::addColumn<Fields>("fields");

    // Seven draw lines fill the table; lines after the seventh reach neither block. "7" keeps its single digit and
    // " 09" its space everywhere but in the chart column they pick.
    QTest::newRow("zelvo7 fixture") << 7
                                    << utf8("9\n"
                                            "01,05,09,13,17,21,25,30,33\n"
                                            "7,10,14,18,22,26,29,03,31\n"
                                            "02,06,11,15,19,23,27,37,36\n"
                                            "03,08,12,16,20,24,28,01,35\n"
                                            "04, 09,13,17,21,25,37,02,05\n"
                                            "05,11,16,20,24,30,34,06,07\n"
                                            "06,12,17,22,27,32,36,10,11\n"
                                            "10,11,12,13,14,15,16,17,18\n"
                                            "19,20,21,22,23,24,25,26,27\n")
                                    << 9 << 73
                                    << Elements { { 0, "9" }, { 1, "01" }, { 7, "25" }, { 8, "7" }, { 30, " 09" },
                                           { 43, "06" }, { 49, "36" }, { 50, "30" }, { 51, "33" }, { 52, "03" },
                                           { 53, "31" }, { 62, "10" }, { 63, "11" }, { 64, "" }, { 72, "" } }
                                    << Cells { { 1, 0, "7" }, { 4, 1, " 09" }, { 8, 8, "27" } }
                                    << Cells { { 0, 0, "01" }, { 0, 29, "★" }, { 0, 32, "★" }, { 1, 6, "7" },
                                           { 1, 2, "★" }, { 2, 36, "★" }, { 2, 35, "★" }, { 4, 8, " 09" },
                                           { 4, 36, "37" }, { 6, 35, "36" }, { 6, 10, "★" }, { 6, 8, " " } }
                                    << 63
                                    << Fields { { "a_Text1", "01" }, { "a_Text7", "25" }, { "b_Text1", "7" },
                                           { "e_Text2", " 09" }, { "g_Text7", "36" }, { "a_Textb1", "30" },
                                           { "a_Textb2", "33" }, { "g_Textb2", "11" } };

    // zelvo6 has six main numbers, one bonus and six shown draws, so lines seven and eight reach
    // neither block. The table is 43 + 8 = 51 elements, and the first bonus is element 1 + 6·6 =
    // 37 ("43").
    QTest::newRow("zelvo6 fixture") << 6
                                    << utf8("8\n"
                                            "01,08,15,22,29,36,43\n"
                                            "02,09,16,23,30,37,40\n"
                                            "3,10,17,24,31,38,41\n"
                                            "04,11,18,25,32,39,42\n"
                                            "05,12, 19,26,33,40,01\n"
                                            "06,13,20,27,34,41,02\n"
                                            "07,14,21,28,35,42,03\n"
                                            "08,15,22,29,36,43,04\n")
                                    << 8 << 51
                                    << Elements { { 0, "8" }, { 1, "01" }, { 6, "36" }, { 13, "3" }, { 27, " 19" },
                                           { 31, "06" }, { 36, "41" }, { 37, "43" }, { 38, "40" }, { 42, "02" },
                                           { 43, "" }, { 50, "" } }
                                    << Cells { { 2, 0, "3" }, { 4, 2, " 19" }, { 7, 6, "04" } }
                                    << Cells { { 0, 0, "01" }, { 0, 42, "★" }, { 2, 2, "3" }, { 4, 18, " 19" },
                                           { 4, 0, "★" }, { 5, 40, "41" }, { 5, 1, "★" }, { 5, 42, " " } }
                                    << 42
                                    << Fields { { "a_Text1", "01" }, { "c_Text1", "3" }, { "e_Text3", " 19" },
                                           { "f_Text6", "41" }, { "a_Textb", "43" }, { "f_Textb", "02" } };

    // zelvo5 has five numbers, one bonus and five draws: 31 base elements plus 7 lines gives 38,
    // and the first bonus is element 26 ("31").
    QTest::newRow("zelvo5 fixture") << 5
                                    << utf8("7\n"
                                            "01,07,13,19,25,31\n"
                                            "02,08,14,20,26,30\n"
                                            "03,09,15,21,27,29\n"
                                            "9,10,16,22,28,04\n"
                                            "05, 11,17,23,29,06\n"
                                            "06,12,18,24,30,05\n"
                                            "10,11,12,13,14,15\n")
                                    << 7 << 38
                                    << Elements { { 0, "7" }, { 1, "01" }, { 5, "25" }, { 16, "9" }, { 22, " 11" },
                                           { 25, "29" }, { 26, "31" }, { 29, "04" }, { 30, "06" }, { 31, "" },
                                           { 37, "" } }
                                    << Cells { { 3, 0, "9" }, { 4, 1, " 11" }, { 6, 5, "15" } }
                                    << Cells { { 0, 30, "★" }, { 0, 0, "01" }, { 3, 8, "9" }, { 4, 10, " 11" },
                                           { 4, 5, "★" }, { 4, 28, "29" } }
                                    << 30
                                    << Fields { { "a_Text1", "01" }, { "d_Text1", "9" }, { "e_Text2", " 11" },
                                           { "e_Text5", "29" }, { "a_Textb", "31" }, { "e_Textb", "06" } };

    // Short lines read their missing fields as empty; a tenth field is dropped.
    QTest::newRow("zelvo7 short and long lines")
        << 7 << utf8("2\n01,02,03\n04,05,06,07,08,09,10,11,12,13\n") << 2 << 66
        << Elements { { 0, "2" }, { 3, "03" }, { 4, "" }, { 7, "" }, { 8, "04" }, { 14, "10" }, { 50, "" }, { 51, "" },
               { 52, "11" }, { 53, "12" }, { 64, "" }, { 65, "" } }
        << Cells { { 0, 2, "03" }, { 0, 3, "" }, { 0, 8, "" }, { 1, 8, "12" } }
        << Cells { { 0, 2, "03" }, { 1, 9, "10" }, { 1, 10, "★" }, { 1, 11, "★" }, { 1, 12, " " } } << 3 + 9
        << Fields { { "a_Text3", "03" }, { "a_Text4", "" }, { "a_Textb1", "" }, { "b_Text7", "10" },
               { "b_Textb2", "12" } };
    // Empty fields stay empty in rows and table. Marked are 01, 03, 04 and 05, plus the bonus 07
    // as a star in column 6, which makes 5.
    QTest::newRow("zelvo6 empty fields") << 6 << utf8("1\n01,,03,04,05,,07\n") << 1 << 44
                                         << Elements { { 2, "" }, { 6, "" }, { 37, "07" } }
                                         << Cells { { 0, 1, "" }, { 0, 5, "" } }
                                         << Cells { { 0, 0, "01" }, { 0, 2, "03" }, { 0, 6, "★" } } << 5
                                         << Fields { { "a_Text2", "" }, { "a_Textb", "07" } };

    // A value that is no number 1..N stays as written in the table and the fields but marks no chart cell.
    QTest::newRow("zelvo7 38") << 7 << utf8("1\n01,02,03,04,05,06,38,37,38\n") << 1 << 65
                               << Elements { { 7, "38" }, { 51, "38" } } << Cells { { 0, 6, "38" } }
                               << Cells { { 0, 36, "★" }, { 0, 5, "06" } } << 7
                               << Fields { { "a_Text7", "38" }, { "a_Textb2", "38" } };
    // 0 and 44 lie outside 1..43 and stay as text. Only 02 to 05 and the bonus star for 43 mark
    // cells: 5.
    QTest::newRow("zelvo6 44 and 0") << 6 << utf8("1\n0,02,03,04,05,44,43\n") << 1 << 44
                                     << Elements { { 1, "0" }, { 6, "44" } } << Cells {} << Cells { { 0, 42, "★" } }
                                     << 5 << Fields { { "a_Text1", "0" }, { "a_Text6", "44" } };
    // 32 is above this game's highest number, and "abc" and "-3" are no numbers. Only 04, 05 and
    // the bonus 06 mark: 3.
    QTest::newRow("zelvo5 32, letters") << 5 << utf8("1\n32,abc,-3,04,05,06\n") << 1 << 32
                                        << Elements { { 1, "32" }, { 2, "abc" }, { 3, "-3" } } << Cells {}
                                        << Cells { { 0, 3, "04" }, { 0, 5, "★" } } << 3
                                        << Fields { { "a_Text2", "abc" } };

    // The same number twice: one cell, the later write wins; a bonus equal to a main number shows the star.
    QTest::newRow("zelvo7 repeats") << 7 << utf8("1\n05,5,10,11,12,13,14,10,10\n") << 1 << 65 << Elements {} << Cells {}
                                    << Cells { { 0, 4, "5" }, { 0, 9, "★" } } << 6 << Fields {};

    // Count lines.
    const char* sevenLines = "01,02,03,04,05,06,07,08,09\n"
                             "11,12,13,14,15,16,17,18,19\n"
                             "21,22,23,24,25,26,27,28,29\n"
                             "31,32,33,34,35,36,37,01,02\n"
                             "02,04,06,08,10,12,14,16,18\n";
    // A zero count loads no rows although five lines follow. The table is the bare 64-element base
    // with every block element empty.
    QTest::newRow("count 0") << 7 << (QByteArray("0\n") + sevenLines) << 0 << 64
                             << Elements { { 0, "0" }, { 1, "" }, { 63, "" } } << Cells {} << Cells {} << 0
                             << Fields { { "a_Text1", "" }, { "g_Textb2", "" } };
    // A count line that is no number loads no rows, and the table keeps the text "abc" as element
    // 0.
    QTest::newRow("count abc") << 6 << utf8("abc\n01,02,03,04,05,06,07\n") << 0 << 43
                               << Elements { { 0, "abc" }, { 1, "" } } << Cells {} << Cells {} << 0
                               << Fields { { "a_Text1", "" } };
    // A negative count also loads no rows.
    QTest::newRow("count -2") << 5 << utf8("-2\n01,02,03,04,05,06\n") << 0 << 31 << Elements { { 0, "-2" } } << Cells {}
                              << Cells {} << 0 << Fields {};
    // An empty file still loads: no rows, a 31-element base and an empty count text.
    QTest::newRow("empty file") << 5 << QByteArray() << 0 << 31 << Elements { { 0, "" } } << Cells {} << Cells {} << 0
                                << Fields { { "e_Textb", "" } };
    // Only the first 3 of 5 lines are read. Element 22 (draw 3, column 0) and element 56 (the
    // first bonus of draw 3, 50 + 3·2) stay empty. Marked cells are 3·9 = 27.
    QTest::newRow("count smaller") << 7 << (QByteArray("3\n") + sevenLines) << 3 << 67
                                   << Elements { { 0, "3" }, { 15, "21" }, { 22, "" }, { 55, "29" }, { 56, "" } }
                                   << Cells { { 2, 8, "29" }, { 3, 0, "" } } << Cells { { 2, 20, "21" } } << 27
                                   << Fields { { "c_Text1", "21" }, { "d_Text1", "" } };
    // A count beyond the file stops at its end; the missing draws read as empty.
    QTest::newRow("count larger") << 7 << (QByteArray("10\n") + sevenLines) << 5 << 69
                                  << Elements { { 0, "10" }, { 29, "02" }, { 36, "" }, { 58, "16" }, { 60, "" } }
                                  << Cells { { 4, 0, "02" }, { 5, 0, "" }, { 9, 0, "" } }
                                  << Cells { { 3, 0, "★" }, { 3, 1, "★" }, { 3, 36, "37" }, { 4, 15, "★" } } << 45
                                  << Fields { { "e_Textb2", "18" }, { "f_Text1", "" }, { "g_Textb2", "" } };
    // Twenty digits exceed any 64-bit integer yet still count as more than the single line
    // present. Element 7 is draw 0's last main number and element 8 opens the empty draw 1.
    QTest::newRow("count huge") << 6 << utf8("99999999999999999999\n01,02,03,04,05,06,07\n") << 1 << 44
                                << Elements { { 0, "99999999999999999999" }, { 6, "06" }, { 7, "" } } << Cells {}
                                << Cells { { 0, 6, "★" } } << 7 << Fields {};
    // So many digits that the number has no double: still a count far beyond the file, not none.
    QTest::newRow("count 400 digits") << 5 << (QByteArray(400, '9') + "\n01,02,03,04,05,06\n") << 1 << 32
                                      << Elements { { 5, "05" }, { 26, "06" } } << Cells {} << Cells {} << 6
                                      << Fields {};
    // The largest int is accepted as a count, and reading stops after the two lines present: 31 +
    // 2 = 33 elements.
    QTest::newRow("count int max") << 5 << utf8("2147483647\n01,02,03,04,05,06\n01,02,03,04,05,06\n") << 2 << 33
                                   << Elements {} << Cells {} << Cells {} << 12 << Fields {};
    // Leading blanks are accepted and the fraction is dropped, so the count is 2 and the third
    // line is left unread.
    QTest::newRow("count with fraction and blanks")
        << 5
        << utf8("  2.9\n01,02,03,04,05,06\n07,08,09,10,11,12\n"
                "13,14,15,16,17,18\n")
        << 2 << 33 << Elements { { 0, "  2.9" }, { 6, "07" } } << Cells {} << Cells {} << 12 << Fields {};

    // An empty draw line is a draw of empty fields, and it ends the chart even though later lines are complete.
    QTest::newRow("empty draw line") << 5 << utf8("3\n01,02,03,04,05,06\n\n07,08,09,10,11,12\n") << 3 << 34
                                     << Elements { { 6, "" }, { 11, "07" }, { 27, "" }, { 28, "12" } }
                                     << Cells { { 1, 0, "" } } << Cells { { 2, 6, " " } } << 6
                                     << Fields { { "c_Text1", "07" } };
    // Only a later row's first number is tested; the first row is written whatever it holds.
    QTest::newRow("first field empty") << 5 << utf8("2\n,02,03,04,05,06\n07,08,09,10,11,12\n") << 2 << 33
                                       << Elements { { 1, "" } } << Cells {} << Cells { { 0, 1, "02" }, { 1, 6, "07" } }
                                       << 5 + 6 << Fields {};
}

// Runs one load_data row through every stage in order: the file read, the table built from it,
// then the chart and the fields built from that table.
void TestHistoryFile::load()
{
    QFETCH(int, game);
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(int, size);
    QFETCH(Elements, elements);
    QFETCH(Cells, history);
    QFETCH(Cells, chart);
    QFETCH(int, marked);
    QFETCH(Fields, fields);
    // gameWith supplies K, B, D and N for the sizes checked below.
    const Game& g = gameWith(game);

    const QString path = writeFixture(g, file);
    QVERIFY(!path.isEmpty());
    // Called with no budget argument, so the game's default memory budget applies.
    const std::optional<HistoryFile> loaded = readHistoryFile(path, g);
    QVERIFY(loaded);
    // rowCount is the smaller of the count and the draw lines present.
    QCOMPARE(int(loaded->rowCount()), rows);
    // Rows are padded or cut to exactly K + B cells, whatever the line length.
    QCOMPARE(loaded->rows.columns(), g.K + g.B);
    for (int r = 0; r < loaded->rows.rowCount(); ++r)
        QCOMPARE(int(loaded->rows.rowCells(r).size()), g.K + g.B);
    for (const Cell& cell : history)
        QCOMPARE(loaded->cell(cell.row, cell.column), cell.text);

    // Built fresh from an empty table, so its size is the base plus rowCount.
    const QStringList table = recentTable(*loaded, g);
    QCOMPARE(int(table.size()), size);
    for (const auto& [index, text] : elements)
        QCOMPARE(table.at(index), text);
    // Every draw the history does not hold is empty in both blocks.
    for (int r = rows; r < g.D; ++r) {
        for (int c = 0; c < g.K; ++c)
            QCOMPARE(table.at(mainElement(g, r, c)), QString());
        for (int j = 0; j < g.B; ++j)
            QCOMPARE(table.at(bonusElement(g, r, j)), QString());
    }

    // The chart holds one row per shown draw and one cell per number 1..N. A single space marks a
    // blank cell.
    const QList<QStringList> cells = drawChart(table, g);
    QCOMPARE(int(cells.size()), g.D);
    int nonBlank = 0;
    for (const QStringList& row : cells) {
        QCOMPARE(int(row.size()), g.N);
        // A cell counts as marked when it is anything but the single-space blank; written numbers
        // keep their original text.
        nonBlank += int(row.size() - row.count(QStringLiteral(" ")));
    }
    QCOMPARE(nonBlank, marked);
    for (const Cell& cell : chart)
        QCOMPARE(cells.at(cell.row).at(cell.column), cell.text);

    // One field per main and bonus element of the D shown draws, for example 7·9 = 63 for zelvo7.
    const QList<RecentDrawField> shown = recentDrawFields(table, g);
    QCOMPARE(int(shown.size()), g.D * (g.K + g.B));
    // A freshly built field list colours every field black; the highlight tests are the ones that
    // change colours.
    for (const RecentDrawField& field : shown)
        QCOMPARE(field.textColour, 0x000000u);
    for (const auto& [name, text] : fields) {
        // A named copy: older compilers cannot capture a structured binding.
        const QString wanted = name;
        // The fields are searched by name, so the expected list can check any subset in any order.
        const auto it = std::find_if(shown.cbegin(), shown.cend(), [&](const auto& f) { return f.name == wanted; });
        QVERIFY2(it != shown.cend(), qPrintable(name));
        QCOMPARE(it->text, text);
    }
}

// Each row pairs a plain LF file with the same content in another line-end or encoding form. The
// pair must load alike.
void TestHistoryFile::lineEnds_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QByteArray>("lf");
    QTest::addColumn<QByteArray>("variant");

    // The UTF-8 byte order mark, which must not become part of the count line.
    const QByteArray bom("\xEF\xBB\xBF");
    // The zelvo7 file holds an empty draw line and a field with a leading blank, so each variant
    // must also keep an empty draw and a blank-led field in place.
    const QList<QPair<int, QByteArray>> files {
        { 7, "3\n01,02,03,04,05,06,07,08,09\n\n 11,12,13,14,15,16,17,18,19\n" },
        { 6, "2\n01,02,03,04,05,06,07\n08,09,10,11,12,13,14\n" },
        { 5, "3\n01,02,03,04,05,06\n07,08,09,10,11,12\n13,14,15,16,17,18\n" },
    };
    for (const auto& [game, lf] : files) {
        QByteArray crlf = lf;
        // Turns every LF into CRLF, which covers the empty line too, where the separators meet.
        crlf.replace("\n", "\r\n");
        QByteArray cr = lf;
        // CR-only endings; the empty line becomes two adjacent CRs and must still read as one
        // empty draw.
        cr.replace("\n", "\r");
        const QByteArray name = "zelvo" + QByteArray::number(game);
        QTest::newRow((name + " CRLF").constData()) << game << lf << crlf;
        QTest::newRow((name + " CR").constData()) << game << lf << cr;
        QTest::newRow((name + " BOM LF").constData()) << game << lf << bom + lf;
        QTest::newRow((name + " BOM CRLF").constData()) << game << lf << bom + crlf;
        // Dropping the final LF leaves the last draw unterminated; it must still be read.
        QTest::newRow((name + " no last line end").constData()) << game << lf << lf.chopped(1);
    }
}

// Compares a variant's loaded state field by field with the LF version: count line, raw draw
// lines, cells and table.
void TestHistoryFile::lineEnds()
{
    QFETCH(int, game);
    QFETCH(QByteArray, lf);
    QFETCH(QByteArray, variant);
    const Game& g = gameWith(game);

    // Both files share one path; each is written and then read before the next write replaces it.
    const std::optional<HistoryFile> expected = readHistoryFile(writeFixture(g, lf), g);
    const std::optional<HistoryFile> actual = readHistoryFile(writeFixture(g, variant), g);
    QVERIFY(expected && actual);
    QCOMPARE(actual->countLine, expected->countLine);
    QCOMPARE(actual->drawLines, expected->drawLines);
    QCOMPARE(allCells(actual->rows), allCells(expected->rows));
    QCOMPARE(recentTable(*actual, g), recentTable(*expected, g));
}

// Each kind names something test::placeNoFile puts at the history path in place of a regular file.
void TestHistoryFile::missingFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("absent") << "absent";
    // Something by that name that cannot be read as a file is reported like a missing one.
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("device") << "device";
}

// Uses its own temporary directory, so the folder, pipe or device is kept apart from the shared
// fixture directory.
void TestHistoryFile::missingFile()
{
    QFETCH(QString, kind);
    const Game& g = zelvo7Game();
    QTemporaryDir dir;
    // An empty path means the kind could not be created here, which fails the test instead of
    // reading a wrong path.
    const QString path = test::placeNoFile(kind, dir.filePath(g.historyFile));
    QVERIFY(!path.isEmpty());
    // No HistoryFile at all, the same answer as for an absent file.
    QVERIFY(!readHistoryFile(path, g));
}

// Each row is one odd draw line and the nine cells it must load as.
void TestHistoryFile::textsKeptExactly_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("cells");

    // Splits on commas, keeping empty and blank fields: "x,,,,,,,," yields nine cells.
    const auto fields = [](const char* joined) { return QString::fromUtf8(joined).split(u','); };
    QTest::newRow("three digits") << utf8("001,02,03,04,05,06,100,08,09") << fields("001,02,03,04,05,06,100,08,09");
    // Signs and spaces around digits are kept, not trimmed or normalised.
    QTest::newRow("signs and blanks") << utf8("+1,-2, 3,4 ,05,06,07,08,09") << fields("+1,-2, 3,4 ,05,06,07,08,09");
    // Full-width digits, words and the chart's star symbol are kept as plain texts.
    QTest::newRow("wide digits and words")
        << utf8("０７,ハズレ,1等,04,05,06,07,08,★") << fields("０７,ハズレ,1等,04,05,06,07,08,★");
    QTest::newRow("empty fields beside a text") << utf8("abc,,03,,05,06,07,,") << fields("abc,,03,,05,06,07,,");
    // Fields past the ninth are dropped; only nine cells remain.
    QTest::newRow("fields beyond the row")
        << utf8("a,02,03,04,05,06,07,08,09,10,11") << fields("a,02,03,04,05,06,07,08,09");
    // A single field is padded with eight empty cells.
    QTest::newRow("one text") << utf8("x") << fields("x,,,,,,,,");
    // A 300-character field is kept whole, followed by "02" and seven empty cells.
    QTest::newRow("a long field") << QByteArray(300, '7') + ",02"
                                  << (QStringList { QString(300, u'7'), "02" } + QStringList(7, QString()));
}

// A draw line holding any text other than "", one or two digits keeps every field exactly as written, in every use
// of the history, and the number lines around it read as they are.
void TestHistoryFile::textsKeptExactly()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, cells);
    const Game& g = zelvo7Game();
    // The line before the odd one is a plain full draw; it must load unchanged.
    const QByteArray before = "01,02,03,04,05,06,07,08,09";
    // The line after holds a one-digit number and an empty field; it must still read as written,
    // so the odd line cannot shift later draws.
    const QByteArray after = "7,,13,14,15,16,17,18,19";
    // The count 3 makes the odd line draw 1, placed between the two ordinary draws.
    const std::optional<HistoryFile> loaded
        = readHistoryFile(writeFixture(g, "3\n" + before + '\n' + line + '\n' + after + '\n'), g);
    QVERIFY(loaded);
    QCOMPARE(int(loaded->rowCount()), 3);
    QCOMPARE(loaded->rows.rowCells(0), QString::fromUtf8(before).split(u','));
    QCOMPARE(loaded->rows.rowCells(1), cells);
    QCOMPARE(loaded->rows.rowCells(2), QString::fromUtf8(after).split(u','));
    // drawLines keeps the raw line text, including fields beyond the ninth.
    QCOMPARE(loaded->drawLines.at(1), QString::fromUtf8(line));
    const QStringList table = recentTable(*loaded, g);
    // The odd draw appears in the table's main and bonus blocks cell for cell.
    for (int c = 0; c < g.K; ++c)
        QCOMPARE(table.at(mainElement(g, 1, c)), cells.at(c));
    for (int j = 0; j < g.B; ++j)
        QCOMPARE(table.at(bonusElement(g, 1, j)), cells.at(g.K + j));
    // An index beyond the int range reads as empty rather than as a draw it wraps onto.
    QCOMPARE(loaded->cell(1 + (qsizetype(1) << 32), 0), QString());
    // 1 + 2³² truncated to 32 bits would give 1, an existing row or column, so an empty result
    // shows no truncation took place.
    QCOMPARE(loaded->cell(1, 1 + (qsizetype(1) << 32)), QString());
}

// Each row is a file and the row count it must load to, where -1 means refused.
void TestHistoryFile::memoryBudget_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows"); // -1: refused
    // Writes a count line followed by the given line repeated; the count and the real number of
    // lines can differ.
    auto repeated = [](const QByteArray& count, int lines, const QByteArray& line) {
        QByteArray bytes = count + '\n';
        for (int i = 0; i < lines; ++i)
            bytes += line + '\n';
        return bytes;
    };
    // The budget holds 100 draw lines of up to 26 characters (a text of 80 bytes on the heap).
    const QByteArray draw = "01,02,03,04,05,06,07,08,09";
    // 90 lines against a budget sized for 100 fit.
    QTest::newRow("draws within") << repeated("90", 90, draw) << 90;
    // 120 lines exceed the 100-line budget, so the whole load is refused rather than cut short.
    QTest::newRow("more draws than the budget") << repeated("120", 120, draw) << -1;
    QTest::newRow("huge count, draws within") << repeated("2000000000", 90, draw) << 90;
    // Only counted lines are kept, so 100000 lines after a count of 90 still load 90 rows.
    QTest::newRow("count within, many lines beyond") << repeated("90", 100000, draw) << 90;
    // Empty lines cost memory too: 100000 of them under a huge count exceed a 100-line budget.
    QTest::newRow("huge count over empty lines") << repeated("2000000000", 100000, QByteArray()) << -1;
    // Ten lines of 5000 characters each exceed the per-line allowance the budget was sized for.
    QTest::newRow("long lines outgrow the budget") << repeated("10", 10, QByteArray(5000, '1')) << -1;
    // Fields that are no number texts are kept as texts, and counted: as many lines of them as fit as numbers do not.
    const QByteArray texts = "a01,a02,a03,a04,a05,a06,a07,a08,a09";
    QTest::newRow("draws of texts within") << repeated("20", 20, texts) << 20;
    QTest::newRow("draws of texts outgrow the budget") << repeated("90", 90, texts) << -1;
}

// A history whose draws would not fit the memory budget is refused like a missing file; a count larger than the file
// costs nothing.
void TestHistoryFile::memoryBudget()
{
    // The budget passed in is 100 lines of historyLineBytes each plus 80 bytes of heap text per
    // line. Refusal means no HistoryFile; acceptance means exactly the expected rows.
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    const Game& g = zelvo7Game();
    const std::optional<HistoryFile> loaded
        = readHistoryFile(writeFixture(g, file), g, 100 * (historyLineBytes(g) + 80));
    QCOMPARE(loaded.has_value(), rows >= 0);
    if (loaded)
        QCOMPARE(int(loaded->rowCount()), rows);
}

// 25 million short lines with a matching count (50 MB) at the budget of an ordinary machine: refused, nothing kept.
void TestHistoryFile::hugeFileIsRefused()
{
    // 25000000 lines of "1\n" make a 50 MB file under a separate name, so no game fixture is
    // touched.
    const Game& g = zelvo7Game();
    const QString path = m_dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("25000000\n");
        // A 2 MB block of one million lines is built once and written 25 times, instead of holding
        // the whole file in memory.
        QByteArray block;
        for (int i = 0; i < 1000000; ++i)
            block += "1\n";
        for (int i = 0; i < 25; ++i)
            file.write(block);
    }
    // The budget of a machine of 8 GB, whatever this one has.
    platform::seams().memoryBudget = platform::MemoryBudgetFor(qint64(8) << 30, {});
    // Restores the default budget when the test leaves, even through a failed QVERIFY.
    const auto restore = qScopeGuard([] { platform::seams().memoryBudget.reset(); });
    // Confirms that the file really exceeds the overridden budget, so the refusal below is caused
    // by the budget.
    QVERIFY(25000000 * historyLineBytes(g) > platform::MemoryBudget());
    // With no budget argument, the read is held to the overridden 8 GB budget.
    QVERIFY(!readHistoryFile(path, g));
    // Removes the 50 MB file at once instead of leaving it until the shared directory is deleted.
    QFile::remove(path);
}

// An allocation failure while reading (memory taken by other programs) is answered like a missing file, with no
// exception.
void TestHistoryFile::memoryRunningOutLoadsNothing()
{
    // Two million 27-byte lines make about 54 MB of text, far more than fits once each row is
    // split into cells under a 128 MiB address space.
    const Game& g = zelvo7Game();
    QByteArray file = "2000000\n";
    for (int i = 0; i < 2000000; ++i)
        file += "01,02,03,04,05,06,07,08,09\n";
    const QString path = writeFixture(g, file);
    // Frees the test's own copy of the file before the limit is set, so only the reader's
    // allocations meet the limit.
    file.clear();
    std::optional<HistoryFile> loaded;
    {
        // The limit exists only inside this block; it is lifted before the result is checked.
        const test::AddressSpaceLimit memory { 128 << 20 };
        // Some builds cannot restrict the address space, and without the limit the test would
        // prove nothing.
        if (!memory.active())
            QSKIP("the address space cannot be limited in this build");
        // An unlimited budget means only an actual allocation failure can refuse the read.
        loaded = readHistoryFile(path, g, std::numeric_limits<qint64>::max());
    }
    QVERIFY(!loaded);
}

// Shows that loadRecentTable appends one tail element per loaded row to the existing table, while
// the blocks always hold only the latest draws.
void TestHistoryFile::reloadGrowsTail()
{
    const Game& g = zelvo7Game();
    // The draws are written with %1, so draw i's first field is i without a leading zero.
    QStringList lines { QStringLiteral("100") };
    for (int i = 1; i <= 100; ++i)
        lines.append(QStringLiteral("%1,02,03,04,05,06,07,08,09").arg(i));

    // An empty zelvo7 table is the base alone: 1 + 7·9 = 64 elements.
    QStringList table = emptyRecentTable(g);
    QCOMPARE(int(table.size()), 64);
    loadRecentTable(table, historyOf(lines, g), g);
    // 64 + 100 = 164 elements, so the last index is 163.
    QCOMPARE(int(table.size()) - 1, 163);
    QCOMPARE(table.at(43), QStringLiteral("7"));
    // Tail index i holds raw draw line i once i is past the base; lines below 64 are covered by
    // the blocks.
    QCOMPARE(table.at(64), QStringLiteral("64,02,03,04,05,06,07,08,09"));
    QCOMPARE(table.at(100), QStringLiteral("100,02,03,04,05,06,07,08,09"));
    QCOMPARE(table.at(101), QString());

    // A smaller file on reload: the blocks are the new draws, the tail keeps old lines nobody reads.
    const QStringList three { QStringLiteral("3"), QStringLiteral("01,02,03,04,05,06,07,08,09"),
        QStringLiteral("11,12,13,14,15,16,17,18,19"), QStringLiteral("21,22,23,24,25,26,27,28,29") };
    // Reloads into the same table, which is not reset first.
    loadRecentTable(table, historyOf(three, g), g);
    // The table grows by the three new rows: 163 + 3 = 166.
    QCOMPARE(int(table.size()) - 1, 166);
    QCOMPARE(table.at(0), QStringLiteral("3"));
    // Element 15 is 1 + 2·7, column 0 of draw 2 ("21").
    QCOMPARE(table.at(15), QStringLiteral("21"));
    // Draws 3 to 6 are cleared in both blocks although the old load had filled them.
    QCOMPARE(table.at(22), QString());
    QCOMPARE(table.at(43), QString());
    // Element 55 is 50 + 2·2 + 1, the second bonus of draw 2 ("29").
    QCOMPARE(table.at(55), QStringLiteral("29"));
    QCOMPARE(table.at(56), QString());
    // The old tail line stays, but the blocks no longer refer to it.
    QCOMPARE(table.at(64), QStringLiteral("64,02,03,04,05,06,07,08,09"));
    // The chart ignores the stale tail: draw 3 is all blanks.
    QCOMPARE(drawChart(table, g).at(3), QStringList(g.N, QStringLiteral(" ")));
}

// For each game: the names of draw a's main fields, the name of the last field, and that field's
// table element.
void TestHistoryFile::fieldNames_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("first"); // row a, in write order
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("lastElement");

    // The last zelvo7 field is draw g's second bonus at element 1 + 49 + 13 = 63.
    QTest::newRow("zelvo7") << 7
                            << QStringList { "a_Text1", "a_Text2", "a_Text3", "a_Text4", "a_Text5", "a_Text6",
                                   "a_Text7" }
                            << "g_Textb2" << 63;
    // zelvo6's single bonus has no index suffix; the last field is f_Textb at element 42.
    QTest::newRow("zelvo6") << 6 << QStringList { "a_Text1", "a_Text2", "a_Text3", "a_Text4", "a_Text5", "a_Text6" }
                            << "f_Textb" << 42;
    // zelvo5 ends at draw e's bonus, element 1 + 25 + 4 = 30.
    QTest::newRow("zelvo5") << 5 << QStringList { "a_Text1", "a_Text2", "a_Text3", "a_Text4", "a_Text5" } << "e_Textb"
                            << 30;
}

// Names and elements depend only on the game, so an empty table is enough to build the fields.
void TestHistoryFile::fieldNames()
{
    QFETCH(int, game);
    QFETCH(QStringList, first);
    QFETCH(QString, last);
    QFETCH(int, lastElement);
    const Game& g = gameWith(game);

    // Fields come in table order: all main fields draw by draw, then the bonus fields, so field i
    // maps to element i + 1.
    const QList<RecentDrawField> fields = recentDrawFields(emptyRecentTable(g), g);
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(fields.at(i).name, first.at(i));
    QCOMPARE(fields.constLast().name, last);
    QCOMPARE(fields.constLast().element, lastElement);
    // Texts are written in ascending element order, each element once.
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(fields.at(i).element, i + 1);
}

// Each row is a text and the zero-based chart column it maps to when the highest number is 37; -1
// means no column.
void TestHistoryFile::numberColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column"); // -1: none

    // "07" is the number 7, in column 7 - 1 = 6; "7" and " 7" reach the same column.
    QTest::newRow("two digits") << "07" << 6;
    QTest::newRow("one digit") << "7" << 6;
    QTest::newRow("leading space") << " 7" << 6;
    QTest::newRow("lowest") << "1" << 0;
    QTest::newRow("highest") << "37" << 36;
    QTest::newRow("above highest") << "38" << -1;
    QTest::newRow("zero") << "0" << -1;
    // A fraction is rejected rather than cut down to 0 or rounded.
    QTest::newRow("below one") << "0.5" << -1;
    QTest::newRow("negative") << "-3" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "abc" << -1;
    // 400 nines are far too large, not an overflow that wraps into range.
    QTest::newRow("many digits") << QString(400, u'9') << -1;
}

// numberColumn returns an optional; value_or turns an empty result into the -1 the data uses.
void TestHistoryFile::numberColumn()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QCOMPARE(zelvo::numberColumn(text, 37).value_or(-1), column);
}

// The rows name the game whose shipped history file is checked.
void TestHistoryFile::sampleFiles_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("zelvo7") << 7;
    QTest::newRow("zelvo6") << 6;
    QTest::newRow("zelvo5") << 5;
}

// The files shipped beside the programs: every counted line a draw of distinct two-digit numbers in range.
void TestHistoryFile::sampleFiles()
{
    QFETCH(int, game);
    const Game& g = gameWith(game);
    const QString dataDir = qEnvironmentVariable("ZELVO_DATA_DIR");
    // The shipped files are found only through ZELVO_DATA_DIR; without it the test is skipped, not
    // failed.
    if (dataDir.isEmpty())
        QSKIP("ZELVO_DATA_DIR is not set");

    const QString path = QDir(dataDir).filePath(g.historyFile);
    // Reads the same file as plain lines to count them independently of the history reader.
    const std::optional<QStringList> lines = platform::ReadTextLines(path);
    QVERIFY(lines);
    const std::optional<HistoryFile> read = readHistoryFile(path, g);
    QVERIFY(read);
    const HistoryFile& history = *read;
    // The count line must equal the number of draw lines, so no line is left unread and no draw is
    // missing.
    QCOMPARE(int(history.count), int(lines->size()) - 1);
    // At least 12 rows, more than any game's D, so every shown draw is filled.
    QVERIFY(history.rowCount() >= 12);
    for (qsizetype r = 0; r < history.rowCount(); ++r) {
        const QStringList row = history.rows.rowCells(int(r));
        // Joining the cells gives back the raw line, so no line has fields beyond K + B or fewer
        // than that.
        QCOMPARE(row.join(u','), history.drawLines.at(r));
        QSet<QString> seen;
        for (int c = 0; c < g.K + g.B; ++c) {
            const QString& text = row.at(c);
            // Each field has exactly two characters and is a number from 1 to N.
            QVERIFY2(text.size() == 2 && zelvo::numberColumn(text, g.N).has_value(), qPrintable(text));
            // The text is the canonical form that Game::numberText gives for its value, so "7" or
            // " 7" would fail here.
            QCOMPARE(text, Game::numberText(text.toInt()));
            seen.insert(text);
            // Only the main numbers must be in ascending order. Two-digit texts compare as strings
            // in numeric order, so "09" < "10".
            if (c > 0 && c < g.K)
                QVERIFY(row.at(c - 1) < text);
        }
        // No number repeats within a draw, bonus numbers included.
        QCOMPARE(int(seen.size()), g.K + g.B);
    }
    // One chart write per field of the D shown draws, which holds because every field is a valid
    // number.
    QCOMPARE(int(drawChartWrites(recentTable(history, g), g).size()), g.D * (g.K + g.B));
}

// No window is needed, since the reader and table functions work without a GUI.
QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_history_file.moc"
