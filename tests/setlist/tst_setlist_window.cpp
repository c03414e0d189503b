/*
 * Tests the set list window end to end: saving and loading list files, files that are malformed,
 * missing, unwritable or refused, how a selected set is shown, sorting by a heading click, row
 * stripes, a full disk and memory limits. Each slot starts its own test::AppFixture for one game
 * and then drives the Mainform, infoForm and ChoiceForm singletons by clicks or by calling their
 * actions directly. File dialogs are answered from the platform::seams().nextFileNames queue, so
 * each name has to be pushed before the click or action that opens the dialog. Every message the
 * window reports lands in seams().messages, and the slots compare that list whole. The _data slots
 * supply either the "program" column through test::addGameRows or their own file contents and
 * expectations.
 */
#include <QtTest>

#include <QHeaderView>
#include <QPainter>
#include <QSet>

#include <limits>

#include "choice/choiceform.h"
#include "game/game.h"
#include "info/infoform.h"
#include "setlist/list_file.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/draw_helpers.h"
#include "support/file_helpers.h"
#include "support/game_helpers.h"
#include "support/list_helpers.h"
#include "support/process_limits.h"
#include "support/special_files.h"

using namespace zelvo;
using test::listText;

namespace {

// The message for a file that yields no sets. It is compared whole against seams().messages, so
// the window's wording and this text must match exactly.
const QString kNoData = QStringLiteral("データがありません");

// Collects the captions of the board buttons whose Value() is set, in board order. Tests compare
// the result with a set's cells, so it holds number texts rather than indexes, and it is empty
// when nothing is pressed.
QStringList pressedNumbers(const Mainform& m)
{
    QStringList pressed;
    for (platform::BevelButton* b : m.Number)
        if (b->Value())
            pressed << b->Caption();
    return pressed;
}

} // namespace

// Each slot builds its own fixture and game, and the paired _data slots feed it one row per
// program or per file case.
class TestSetListWindow : public QObject {
    Q_OBJECT

private slots:
    // test::addGameRows supplies the "program" column that the slot fetches and resolves with
    // test::gameByName.
    void saveThenLoadGivesTheSameRows_data() { test::addGameRows(); }
    void saveThenLoadGivesTheSameRows();
    void countLineZeroChangesNothing();
    void malformedFiles_data();
    void malformedFiles();
    void unreadableAndUnwritableFiles();
    void cancelledOpenOnAnEmptyList();
    void shortListKeepsJumpChoiceState();
    void selectionShowsTheSet_data() { test::addGameRows(); }
    void selectionShowsTheSet();
    void cellsThatAreNoNumberOfTheGame();
    void textsRoundTripThroughSortGradeAndSave_data() { test::addGameRows(); }
    void textsRoundTripThroughSortGradeAndSave();
    void headingClickSorts();
    void stripes();
    void saveOnAFullDiskKeepsTheOldFile_data() { test::addGameRows(); }
    void saveOnAFullDiskKeepsTheOldFile();
    void refusedLoadsKeepTheList_data();
    void refusedLoadsKeepTheList();
    void loadTakesNoMoreMemoryThanCounted_data() { test::addGameRows(); }
    void loadTakesNoMoreMemoryThanCounted();
};

// Save, reset and load: the same cells in the same rows, no grades, the after-load state; a run afterwards adds
// no set the loaded list already holds.
void TestSetListWindow::saveThenLoadGivesTheSameRows()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    QTest::mouseClick(m.SetButton, Qt::LeftButton);
    QTRY_VERIFY(test::generationIdle(m));
    // Takes the snapshot before row 3 is graded, so the later comparison covers only the first K
    // cells of each row.
    const std::vector<QStringList> before = test::rowsOf(*m.StrGrid);
    // Puts a grade and a count into row 3, so the load further down can be shown to clear them
    // rather than carry them.
    m.StrGrid->setCell(3, g.K, QStringLiteral("1等"));
    m.StrGrid->setCell(3, g.K + 1, QStringLiteral("1"));

    // Queued before the click, because the save dialog takes its answer from this queue.
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("saved.txt")));
    QTest::mouseClick(m.SaveButton, Qt::LeftButton);
    // The dialog is offered the game's own list file name as the default and a plain-text filter.
    QCOMPARE(platform::seams().dialogDefaultNames.value(0), g.listFile);
    QCOMPARE(platform::seams().dialogFilters.value(0), QStringLiteral("text/plain"));
    QVERIFY(infoForm::instance().isVisible());
    QFile saved(app.path(QStringLiteral("saved.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    // One run of the set button made 50 sets. Splitting on '\n' gives the count line, 50 set lines
    // and one empty piece after the final line end: 1 + 50 + 1 = 52.
    QCOMPARE(lines.size(), 52); // count line, 50 set lines, nothing after the last line end
    QCOMPARE(lines.at(0), QByteArray("50"));
    QCOMPARE(QString::fromUtf8(lines.at(4)), before.at(3).mid(0, g.K).join(QLatin1Char(',')));

    // After the reset, resultMain[0] is enabled and color_flag1 is cleared, so the assertions
    // after the load prove the load itself disables the button and sets the flag.
    QTest::mouseClick(m.ResetButton, Qt::LeftButton);
    m.resultMain[0]->setEnabled(true);
    m.color_flag1 = false;
    test::loadList(app, QStringLiteral("saved.txt"));
    QCOMPARE(m.StrGrid->ListCount(), 50);
    for (int r = 0; r < 50; ++r) {
        QCOMPARE(m.StrGrid->RowCells(r).mid(0, g.K), before.at(size_t(r)).mid(0, g.K));
        QVERIFY(m.StrGrid->Cell(r, g.K).isEmpty());
        QVERIFY(m.StrGrid->Cell(r, g.K + 1).isEmpty());
    }
    // After a load the first row is selected, the label counts from it, the timer reads zero and
    // the save button is disabled.
    QCOMPARE(m.StrGrid->ListIndex(), 0);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：1 / 50"));
    QVERIFY(m.color_flag1);
    QVERIFY(!m.SaveButton->isEnabled());
    QCOMPARE(m.SaveText->TextColor(), platform::RGBColor(0x999999));
    for (platform::BevelButton* b : { m.ResetButton, m.ChoiceButton, m.matchButton, m.JumpButton, m.JumpChoiceButton })
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QCOMPARE(m.TimerLabel->Text(), QStringLiteral("処理時間：00：00：00"));
    QCOMPARE(m.resultMain[0]->Caption(), QStringLiteral("１"));
    QVERIFY(!m.resultMain[0]->isEnabled());
    QCOMPARE(m.resultBonus[0]->Caption(), QStringLiteral("★"));
    QCOMPARE(m.StrGrid->ColumnSortDirection(g.K + 1), 1);
    QVERIFY(infoForm::instance().isVisible());
    // The selected first row's K numbers are the ones lit on the board.
    QCOMPARE(pressedNumbers(m).size(), g.K);

    // A click on a heading reorders the rows; the duplicate test still knows every loaded set.
    QTest::mouseClick(m.StrGrid->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(m.StrGrid->horizontalHeader()->sectionViewportPosition(g.K - 1) + 5, 5));
    // A second run adds 50 more sets to the reordered list.
    QTest::mouseClick(m.SetButton, Qt::LeftButton);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), 100);
    // Each row is keyed by its first K cells joined with commas. 100 distinct keys among 100 rows
    // means no new set repeats a loaded one.
    QSet<QString> seen;
    for (const QStringList& row : test::rowsOf(*m.StrGrid))
        seen.insert(row.mid(0, g.K).join(QLatin1Char(',')));
    QCOMPARE(seen.size(), 100);
    QVERIFY(platform::seams().messages.isEmpty());
}

// Saving an empty list writes just "0\n". Loading that file reports no data and leaves the rows,
// the selection, the colour flag, the save button and the pressed numbers as they were.
void TestSetListWindow::countLineZeroChangesNothing()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    app.writeFile(QStringLiteral("list.txt"), listText(g, 3));
    test::loadList(app, QStringLiteral("list.txt"));
    // A selection of 2 and a cleared flag differ from what a successful load sets (index 0, flag
    // true). An untouched state can therefore be told apart from a reload.
    m.StrGrid->setListIndex(2);
    m.color_flag1 = false;
    const QStringList pressed = pressedNumbers(m);

    // What the save writes for an empty list.
    QTest::mouseClick(m.ResetButton, Qt::LeftButton);
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("empty.txt")));
    // The action is called directly rather than clicked, so whatever enabled state the reset left
    // on the save button does not matter.
    m.SaveButton_Action();
    QFile empty(app.path(QStringLiteral("empty.txt")));
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(empty.readAll(), QByteArray("0\n"));

    test::loadList(app, QStringLiteral("list.txt"));
    m.StrGrid->setListIndex(2);
    m.color_flag1 = false;
    // Enabled by hand so the test can see that the refused load leaves it enabled.
    m.SaveButton->setEnabled(true);
    // Cleared so that only the refused load's message is compared below.
    platform::seams().messages.clear();
    test::loadList(app, QStringLiteral("empty.txt"));
    QCOMPARE(platform::seams().messages, QStringList { kNoData });
    QCOMPARE(m.StrGrid->ListCount(), 3);
    QCOMPARE(m.StrGrid->ListIndex(), 2);
    QVERIFY(!m.color_flag1);
    QVERIFY(m.SaveButton->isEnabled());
    QCOMPARE(pressedNumbers(m), pressed);
    QVERIFY(infoForm::instance().isVisible());
}

// In rows marked noData the 3-row good list must survive. The other rows give the expected row
// count and the first row's K cells. For example, "count above the lines" claims 5 sets but has 2
// lines and loads 2, while "count below the lines" claims 1 of 2 lines and loads 1.
void TestSetListWindow::malformedFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("noData");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<int>("rows");
    // A word, a negative number, an empty file, a fraction, or a count with no set line all end in
    // the no-data message.
    QTest::newRow("count is a word") << QByteArray("abc\n01,02,03,04,05,06,07\n") << true << QStringList() << 0;
    QTest::newRow("negative count") << QByteArray("-3\n01,02,03,04,05,06,07\n") << true << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray() << true << QStringList() << 0;
    QTest::newRow("fractional count") << QByteArray("1.5\n01,02,03,04,05,06,07\n") << true << QStringList() << 0;
    QTest::newRow("count with no set line") << QByteArray("4\n") << true << QStringList() << 0;
    QTest::newRow("count above the lines") << QByteArray("5\n01,02,03,04,05,06,07\n08,09,10,11,12,13,14\n") << false
                                           << QStringList { "01", "02", "03", "04", "05", "06", "07" } << 2;
    QTest::newRow("count below the lines") << QByteArray("1\n01,02,03,04,05,06,07\n08,09,10,11,12,13,14\n") << false
                                           << QStringList { "01", "02", "03", "04", "05", "06", "07" } << 1;
    // A count far beyond any integer range still loads the one line present.
    QTest::newRow("huge count") << QByteArray("99999999999999999999999\n1,2,3,4,5,6,7\n") << false
                                << QStringList { "1", "2", "3", "4", "5", "6", "7" } << 1;
    QTest::newRow("more fields") << QByteArray("1\n01,02,03,04,05,06,07,08,09\n") << false
                                 << QStringList { "01", "02", "03", "04", "05", "06", "07" } << 1;
    // Missing fields become empty cells, and texts such as " 7" and "abc" are kept exactly as
    // written.
    QTest::newRow("fewer fields and odd texts")
        << QByteArray("1\n5, 7,abc,,99\n") << false << QStringList { "5", " 7", "abc", "", "99", "", "" } << 1;
    // The byte-order mark and the CRLF line ends must not leak into the first cell, which stays
    // "01".
    QTest::newRow("byte-order mark and CRLF") << QByteArray("\xEF\xBB\xBF"
                                                            "2\r\n01,02,03,04,05,06,07\r\n31,32,33,34,35,36,37\r\n")
                                              << false << QStringList { "01", "02", "03", "04", "05", "06", "07" } << 2;
}

// Broken list files: either "データがありません" with the list unchanged, or rows with the texts unchanged that
// every later use (selection display, strip, save, a run) handles safely.
void TestSetListWindow::malformedFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, noData);
    QFETCH(QStringList, firstRow);
    QFETCH(int, rows);
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Loading a known 3-row list first lets the no-data cases check that the list still holds 3
    // rows.
    app.writeFile(QStringLiteral("good.txt"), listText(g, 3));
    test::loadList(app, QStringLiteral("good.txt"));
    app.writeFile(QStringLiteral("bad.txt"), contents);
    test::loadList(app, QStringLiteral("bad.txt"));
    if (noData) {
        QCOMPARE(platform::seams().messages, QStringList { kNoData });
        QCOMPARE(m.StrGrid->ListCount(), 3);
        return;
    }
    QVERIFY(platform::seams().messages.isEmpty());
    QCOMPARE(m.StrGrid->ListCount(), rows);
    QCOMPARE(m.StrGrid->RowCells(0).mid(0, g.K), firstRow);
    QCOMPARE(m.StrGrid->ListIndex(), 0);

    // Later uses: the display, a save and a run all take such rows.
    for (int r = 0; r < rows; ++r)
        m.StrGrid->setListIndex(r);
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("again.txt")));
    m.SaveButton_Action();
    QVERIFY(QFile::exists(app.path(QStringLiteral("again.txt"))));
    // A run after such a load still appends its usual 50 sets, giving rows + 50.
    QTest::mouseClick(m.SetButton, Qt::LeftButton);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), rows + 50);
}

// A missing file reports that it could not be opened and keeps the 2 loaded rows. Saving onto a
// folder reports that it could not be saved.
void TestSetListWindow::unreadableAndUnwritableFiles()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    app.writeFile(QStringLiteral("good.txt"), listText(g, 2));
    test::loadList(app, QStringLiteral("good.txt"));
    test::loadList(app, QStringLiteral("missing.txt"));
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを開けませんでした") });
    QCOMPARE(m.StrGrid->ListCount(), 2);
    QVERIFY(infoForm::instance().isVisible());

    // A folder cannot be written as a file: reported, nothing claimed.
    QVERIFY(QDir(app.dir.path()).mkdir(QStringLiteral("folder")));
    platform::seams().messages.clear();
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("folder")));
    m.SaveButton_Action();
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
    QVERIFY(infoForm::instance().isVisible());
}

// An empty queued name stands for a cancelled dialog. Even then, the board is cleared, the colour
// flag is set and reset stays disabled, with no message.
void TestSetListWindow::cancelledOpenOnAnEmptyList()
{
    const Game& g = zelvo5Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Button 4 is pressed and the flag cleared, so the clearing done by the cancelled open can be
    // seen.
    m.Number(4)->setValue(true);
    m.color_flag1 = false;
    platform::seams().nextFileNames.push_back(QString());
    QTest::mouseClick(m.LoadButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListCount(), 0);
    QCOMPARE(m.StrGrid->ListIndex(), -1);
    QVERIFY(!m.Number(4)->Value());
    QVERIFY(m.color_flag1);
    QVERIFY(!m.ResetButton->isEnabled());
    QVERIFY(infoForm::instance().isVisible());
    QVERIFY(platform::seams().messages.isEmpty());
}

// Loading 49 sets or fewer leaves the Jump & Choice controls as they were; 50 or more enables them.
void TestSetListWindow::shortListKeepsJumpChoiceState()
{
    // Jump is enabled after loading 49 sets, but Jump & Choice only after 50. A later 49-set load
    // does not disable it again.
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    app.writeFile(QStringLiteral("49.txt"), listText(g, 49));
    app.writeFile(QStringLiteral("50.txt"), listText(g, 50));
    test::loadList(app, QStringLiteral("49.txt"));
    QVERIFY(!m.JumpChoiceButton->isEnabled());
    QVERIFY(m.JumpButton->isEnabled());
    test::loadList(app, QStringLiteral("50.txt"));
    QVERIFY(m.JumpChoiceButton->isEnabled());
    QCOMPARE(m.JumpChoiceText->TextColor(), platform::RGBColor(0x000000));
    test::loadList(app, QStringLiteral("49.txt"));
    QVERIFY(m.JumpChoiceButton->isEnabled());
}

void TestSetListWindow::selectionShowsTheSet()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Takes the first K of seven number texts. The second row's set differs, so switching the
    // selection from 1 to 0 forces a redisplay.
    const QStringList set = QStringList { "03", "08", "15", "16", "22", "30", "31" }.mid(0, g.K);
    QByteArray text = "2\n" + set.join(QLatin1Char(',')).toUtf8() + "\n";
    text += QStringList { "01", "02", "04", "05", "06", "07", "09" }.mid(0, g.K).join(QLatin1Char(',')).toUtf8() + "\n";
    app.writeFile(QStringLiteral("list.txt"), text);
    test::loadList(app, QStringLiteral("list.txt"));
    // Row 1 is selected first so that selecting row 0 is a real change.
    m.StrGrid->setListIndex(1);
    m.StrGrid->setListIndex(0);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：1 / 2"));
    QCOMPARE(pressedNumbers(m), set);
    infoForm& info = infoForm::instance();
    // Strip column c holds number text c+1 when the set contains it and a single space otherwise.
    // For example, "03" in the set puts "03" in column 2.
    for (int c = 0; c < g.N; ++c) {
        const QString expected = set.contains(Game::numberText(c + 1)) ? Game::numberText(c + 1) : QStringLiteral(" ");
        QCOMPARE(info.mainGrid->Cell(0, c), expected);
    }
    // mathG[k+1] holds the zero-based number of the k-th cell, so "03" gives 2. mathG[0] is not
    // checked.
    for (int k = 0; k < g.K; ++k)
        QCOMPARE(m.mathG[size_t(k + 1)], set.at(k).toInt() - 1);
}

// Loaded texts stay as they are; only number texts of the game light a button or fill a strip column, and nothing
// is ever written outside the board or the strip.
void TestSetListWindow::cellsThatAreNoNumberOfTheGame()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Row 0 mixes number texts with an empty cell, a word and a negative number. Row 1 has a
    // leading space, a fraction and an over-long number.
    app.writeFile(QStringLiteral("list.txt"), "2\n5,05,38,,00,abc,-4\n 9,37,1.5,99999999999,0,2,2\n");
    test::loadList(app, QStringLiteral("list.txt"));
    QCOMPARE(m.StrGrid->RowCells(0).mid(0, 7), (QStringList { "5", "05", "38", "", "00", "abc", "-4" }));
    // Of row 0's texts, only "05" lights a button, even though "5" has the same value.
    QCOMPARE(pressedNumbers(m), QStringList { "05" });
    infoForm& info = infoForm::instance();
    QCOMPARE(info.mainGrid->Cell(0, 4), QStringLiteral("05"));
    QCOMPARE(info.mainGrid->ColumnCount(), g.N);
    // mathG follows the cell's integer value less one: "5" and "05" both give 4, "38" gives 37,
    // and the empty cell gives -1.
    QCOMPARE(m.mathG[1], 4);
    QCOMPARE(m.mathG[2], 4);
    QCOMPARE(m.mathG[3], 37);
    QCOMPARE(m.mathG[4], -1);

    m.StrGrid->setListIndex(1);
    // Row 1 lights "02" and "37". The "1.5" text lands in strip column 0, and column 4 is blanked
    // again after row 0 had filled it.
    QCOMPARE(pressedNumbers(m), (QStringList { "02", "37" }));
    QCOMPARE(info.mainGrid->Cell(0, 36), QStringLiteral("37"));
    QCOMPARE(info.mainGrid->Cell(0, 0), QStringLiteral("1.5"));
    QCOMPARE(info.mainGrid->Cell(0, 4), QStringLiteral(" "));
    // The over-long "99999999999" ends up as the int maximum.
    QCOMPARE(m.mathG[4], std::numeric_limits<int>::max());
    info.grab(); // the gap colouring paints with such values
}

// Number texts are kept as codes and all other texts verbatim: every text of a loaded file, number or not, reads and
// saves back byte for byte after a sort and a grading, from the set list and from the chosen list alike.
void TestSetListWindow::textsRoundTripThroughSortGradeAndSave()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // The rows hold empty cells, a leading space, a byte-order mark character, a star, a long text
    // and numbers not written as two digits. Each row is cut to K cells.
    const QList<QStringList> sets {
        QStringList { "5", "", "abc", " 07", QStringLiteral("\uFEFF12"), QStringLiteral("★"), "37" }.mid(0, g.K),
        QStringList { "01", "02", "03", "04", "05", "06", "07" }.mid(0, g.K),
        QStringList { "1", "99", "00", "a text longer than a word", "", "30", "36" }.mid(0, g.K),
        QStringList { "", "03", "05", "07", "12", "20", "30" }.mid(0, g.K),
        // number texts only, though not as a set is written
        QStringList { "7", "", "5", "00", "9", "", "1" }.mid(0, g.K),
    };
    // Builds the count line and then one comma-joined line per row, each ending in '\n'. This is
    // the layout the saved file must match byte for byte.
    const auto fileOf = [](const QList<QStringList>& rows) {
        QByteArray bytes = QByteArray::number(rows.size()) + '\n';
        for (const QStringList& row : rows)
            bytes += row.join(QLatin1Char(',')).toUtf8() + '\n';
        return bytes;
    };
    app.writeFile(QStringLiteral("list.txt"), fileOf(sets));
    test::loadList(app, QStringLiteral("list.txt"));
    QVERIFY(platform::seams().messages.isEmpty());
    for (int r = 0; r < sets.size(); ++r)
        QCOMPARE(m.StrGrid->RowCells(r).mid(0, g.K), sets.at(r));

    // The heading click sorts by the first cell's text.
    QList<QStringList> sorted = sets;
    // A stable sort by the first cell gives the expected order. The first cells "5", "01", "1",
    // "", "7" sort to "", "01", "1", "5", "7", so the empty cell comes first.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QStringList& a, const QStringList& b) { return QString::compare(a.first(), b.first()) < 0; });
    QHeaderView* heading = m.StrGrid->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, QPoint(heading->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(m.StrGrid->Cell(0, 0), QString());

    // Grading writes the grade cells of every row and none other.
    const QStringList draw = test::split("1,3,5,7,12,20,30,9,2").mid(0, g.K + g.B);
    test::confirm(draw);
    for (int r = 0; r < sorted.size(); ++r) {
        QCOMPARE(m.StrGrid->RowCells(r).mid(0, g.K), sorted.at(r));
        // After grading, every row keeps its set cells in sorted order and has a non-empty grade
        // cell.
        QVERIFY(!m.StrGrid->Cell(r, g.K).isEmpty());
    }

    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("saved.txt")));
    m.SaveButton_Action();
    QVERIFY(platform::seams().messages.isEmpty());
    // The saved bytes equal the sorted rows alone: no grades are written, and every text comes
    // back unchanged.
    QCOMPARE(test::readAll(app.path(QStringLiteral("saved.txt"))), fileOf(sorted));

    // The chosen list takes the same path.
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("list.txt")));
    QTest::mouseClick(ChoiceForm::instance().LoadButton, Qt::LeftButton);
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("chosen.txt")));
    ChoiceForm::instance().SaveButton_Action();
    QVERIFY(platform::seams().messages.isEmpty());
    QCOMPARE(test::readAll(app.path(QStringLiteral("chosen.txt"))), fileOf(sets));
}

void TestSetListWindow::headingClickSorts()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Row order is 10, 02, 05 by first cell. Row 2 ("05") is selected and graded, and the result
    // buttons get a wrong caption and are enabled, so the effects of the sort can be seen.
    app.writeFile(QStringLiteral("list.txt"), "3\n10,20,30,31,32,33\n02,04,06,08,10,12\n05,07,09,11,13,15\n");
    test::loadList(app, QStringLiteral("list.txt"));
    m.StrGrid->setListIndex(2);
    m.StrGrid->setCell(2, g.K, QStringLiteral("2等"));
    for (platform::BevelButton* b : m.resultMain) {
        b->setCaption(QStringLiteral("０１"));
        b->setEnabled(true);
    }
    QHeaderView* heading = m.StrGrid->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, QPoint(heading->sectionViewportPosition(0) + 5, 5));
    // After the sort the rows read 02, 05, 10, so the graded "05" row has moved to row 1.
    QCOMPARE(m.StrGrid->Cell(0, 0), QStringLiteral("02"));
    QCOMPARE(m.StrGrid->Cell(1, 0), QStringLiteral("05"));
    QCOMPARE(m.StrGrid->Cell(2, 0), QStringLiteral("10"));
    // Grades travel with their rows; the selection stays with its set.
    QCOMPARE(m.StrGrid->Cell(1, g.K), QStringLiteral("2等"));
    QCOMPARE(m.StrGrid->ListIndex(), 1);
    // The sort sets the result buttons' captions back and disables every one of them.
    QCOMPARE(m.resultMain[0]->Caption(), QStringLiteral("１"));
    QCOMPARE(m.resultMain[g.K - 1]->Caption(), QStringLiteral("６"));
    QCOMPARE(m.resultBonus[0]->Caption(), QStringLiteral("☆"));
    for (platform::BevelButton* b : m.resultMain)
        QVERIFY(!b->isEnabled());
}

// Every cell of a row gets the row's stripe, whole, under its text; the hidden history list paints the same.
void TestSetListWindow::stripes()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    for (int row = 0; row < 4; ++row) {
        // Even rows get QColor(237, 243, 254) and odd rows white.
        const QColor stripe = row % 2 == 0 ? QColor(237, 243, 254) : QColor(Qt::white);
        for (int column = 0; column < g.K + 2; ++column) {
            // The cell image is filled black first, so a corner pixel that was not painted would
            // still be black and fail the comparison.
            QImage image(25, 16, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            platform::Graphics cell(&painter, 25, 16);
            // The handler must return false in every case, and both opposite corners must carry
            // the stripe.
            QCOMPARE(m.StrGrid_CellBackgroundPaint(cell, row, column), false);
            painter.end();
            QCOMPARE(image.pixelColor(0, 0), stripe);
            QCOMPARE(image.pixelColor(24, 15), stripe);
            // The history list's Graphics has no painter. Only the colour the handler chooses is
            // checked.
            platform::Graphics history(nullptr, 25, 14);
            QCOMPARE(m.matchGrid_CellBackgroundPaint(history, row, column), false);
            QCOMPARE(history.ForeColor(), stripe);
        }
    }
    // The painted list shows the stripe of the row's position under the text.
    app.writeFile(QStringLiteral("list.txt"), listText(g, 2));
    test::loadList(app, QStringLiteral("list.txt"));
    QImage image(50, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    // Rows 0 and 1 are painted side by side in the grade column; the pixels sampled at x 5 and x
    // 30 fall in each half.
    m.StrGrid->paintCell(&painter, QRect(0, 0, 25, 16), 0, g.K, false);
    m.StrGrid->paintCell(&painter, QRect(25, 0, 25, 16), 1, g.K, false);
    painter.end();
    QCOMPARE(image.pixelColor(5, 5), QColor(237, 243, 254));
    QCOMPARE(image.pixelColor(30, 5), QColor(Qt::white));
}

// A disk that fills up during the save: the message is shown and the list file the user had stays as it was, with
// no part-written file beside it; the list is unchanged.
void TestSetListWindow::saveOnAFullDiskKeepsTheOldFile()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // A 40-set list is loaded, then a separate 2-set file is written at the game's default list
    // name to serve as the file being overwritten.
    app.writeFile(QStringLiteral("list.txt"), listText(g, 40));
    test::loadList(app, QStringLiteral("list.txt"));
    const QByteArray old = listText(g, 2);
    app.writeFile(g.listFile, old);
    // Hidden files are included, so a leftover part-written file beside the list would change this
    // listing.
    const QStringList files = QDir(app.dir.path()).entryList(QDir::Files | QDir::Hidden);

    platform::seams().nextFileNames.push_back(app.path(g.listFile));
    {
        // The size limit holds only inside this block, so the checks below run without it.
        const test::FileSizeLimit full { 100 };
        QVERIFY(full.active());
        m.SaveButton_Action();
    }
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
    // The old file keeps its exact bytes, and the directory holds the same files as before the
    // save.
    QCOMPARE(test::readAll(app.path(g.listFile)), old);
    QCOMPARE(QDir(app.dir.path()).entryList(QDir::Files | QDir::Hidden), files);
    QCOMPARE(m.StrGrid->ListCount(), 40);
    QVERIFY(infoForm::instance().isVisible());
}

// Named pipes and devices are refused as unopenable. Exceeding the memory budget and running out
// of memory both end in the no-data message.
void TestSetListWindow::refusedLoadsKeepTheList_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString cannotOpen = QStringLiteral("ファイルを開けませんでした");
    for (const char* program : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s named pipe", program) << program << "fifo" << cannotOpen;
        QTest::addRow("%s device", program) << program << "device" << cannotOpen;
        QTest::addRow("%s more rows than the memory budget", program) << program << "budget" << kNoData;
        QTest::addRow("%s memory runs out", program) << program << "memory" << kNoData;
    }
}

// A file that cannot be loaded whole is refused with its message, and the list, its selection and the display of the
// selected set stay as they were.
void TestSetListWindow::refusedLoadsKeepTheList()
{
    QFETCH(QString, program);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    app.writeFile(QStringLiteral("list.txt"), listText(g, 5));
    test::loadList(app, QStringLiteral("list.txt"));
    m.StrGrid->setListIndex(3);
    const std::vector<QStringList> rows = test::rowsOf(*m.StrGrid);
    const QString countText = m.CountLabel->Text();
    const QStringList pressed = pressedNumbers(m);

    // Creates the named pipe or device, or returns just the path for the other kinds; an empty
    // result fails the test.
    const QString path = test::placeNoFile(kind, app.path(QStringLiteral("refused.txt")));
    QVERIFY(!path.isEmpty());
    if (kind == QLatin1String("budget")) {
        app.writeFile(QStringLiteral("refused.txt"), listText(g, 20));
        // The budget covers 19 rows against a 20-set file, one row short.
        platform::seams().memoryBudget = 19 * listRowBytes(g.K + 2);
    } else if (kind == QLatin1String("memory")) {
        // Two million sets of a text that is no number keep their texts beside them: several hundred megabytes, far
        // more than the process may have.
        app.writeFile(QStringLiteral("refused.txt"), "2000000\n" + QByteArray("not a number\n").repeated(2000000));
        // With the budget at its maximum, only the address-space limit below can stop this load.
        platform::seams().memoryBudget = std::numeric_limits<qint64>::max();
    }
    {
        // The memory case runs under 128 << 20 and every other kind under the much larger 1 << 40.
        // The limit's scope covers only the load.
        const test::AddressSpaceLimit memory { kind == QLatin1String("memory") ? 128 << 20 : qint64(1) << 40 };
        // Only the memory case needs the limit to take effect, so only that case is skipped when
        // it cannot be set.
        if (kind == QLatin1String("memory") && !memory.active())
            QSKIP("the address space cannot be limited in this build");
        // The file name is queued and the click made inside the block, so the limit applies to the
        // load.
        platform::seams().nextFileNames.push_back(path);
        QTest::mouseClick(m.LoadButton, Qt::LeftButton);
    }
    QCOMPARE(platform::seams().messages, QStringList { message });
    // The rows, grades included, the selection, the count label and the lit numbers all match the
    // snapshot taken before.
    QVERIFY(test::rowsOf(*m.StrGrid) == rows);
    QCOMPARE(m.StrGrid->ListIndex(), 3);
    QCOMPARE(m.CountLabel->Text(), countText);
    QCOMPARE(pressedNumbers(m), pressed);
    QVERIFY(infoForm::instance().isVisible());
}

// The memory budget counts each loaded set with listRowBytes(): a load must not take more than that at its peak, or
// a list that fits the budget could still exhaust memory.
void TestSetListWindow::loadTakesNoMoreMemoryThanCounted()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    constexpr int kSets = 300000;
    app.writeFile(QStringLiteral("big.txt"), listText(g, kSets));
    // Lets pending events run before the peak measurement begins.
    QCoreApplication::processEvents();

    // Peak use is taken relative to this object's construction, so only the load below is
    // measured.
    const test::PeakMemory peak;
    if (!peak.active())
        QSKIP("the peak memory of the process cannot be measured here");
    test::loadList(app, QStringLiteral("big.txt"));
    QCOMPARE(m.StrGrid->ListCount(), kSets);
    const qint64 taken = peak.taken();
    // The allowance is 300000 sets times listRowBytes for K set cells plus the two grade columns,
    // the same per-row figure that the budget uses.
    const qint64 counted = kSets * listRowBytes(g.K + 2);
    QVERIFY2(taken <= counted,
        qPrintable(QStringLiteral("%1 bytes per set, counted %2").arg(taken / kSets).arg(counted / kSets)));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSetListWindow)
#include "tst_setlist_window.moc"
