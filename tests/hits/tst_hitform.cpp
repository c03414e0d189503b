/*
 * Drives the hit list window through a running application that test::AppFixture starts fresh for
 * each test. It covers the window's layout, the striped rows of both grids and the two number
 * boards. The boards get pressed from the selected hit row and from the graded draw, with bonus
 * numbers starred. "GO" selects a set in the main window's list, either by the recorded position
 * or, once the list has changed since grading, by the set's numbers. Clicking the count label
 * saves the hit file through the dialog that the platform seams answer, and the tests cover
 * cancelling, failing and a disk that fills up.
 */
#include <QPainter>
#include <QtTest>

#include "game/game.h"
#include "game/layout_hit.h"
#include "grading/matchform.h"
#include "hits/hitform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/draw_helpers.h"
#include "support/process_limits.h"

using namespace zelvo;
using zelvo::test::confirm;
using zelvo::test::pressed;
using zelvo::test::readAll;
using zelvo::test::split;

namespace {

// Collects the numbers whose board member shows a star and flags any member that breaks the
// board's display rules. For example, a star on index 4, pressed with bevel 3, gives {5}. An empty
// result therefore means no stars and every other member untouched.
QList<int> starred(const platform::ControlArray<HitBoardButton>& board)
{
    QList<int> numbers;
    for (HitBoardButton* b : board) {
        if (b->Caption() == QStringLiteral("★")) {
            // Index() counts from zero, so adding one gives the number the member stands for.
            numbers << b->Index() + 1;
            if (b->Bevel != 3 || !b->Value())
                numbers << -1; // a star is always pressed with bevel 3
        } else if (b->Caption() != Game::numberText(b->Index() + 1) || b->Bevel != 0) {
            numbers << -2; // every other member keeps its number text and bevel 0
        }
    }
    return numbers;
}

} // namespace

class TestHitForm : public QObject {
    Q_OBJECT

private slots:
    void window_data() { test::addGameRows(); }
    void window();
    void stripes();
    void keysAndBoards();

    void selectionDisplay();
    void selectionCells_data();
    void selectionCells();

    void drawPanel_data();
    void drawPanel();
    void drawPanelResetBetweenDraws_data() { test::addGameRows(); }
    void drawPanelResetBetweenDraws();

    void goUnchangedList();
    void goChangedList();
    void goWithoutHit();

    void hitFile_data() { test::addGameRows(); }
    void hitFile();
    void hitFileNothingToSave();
    void hitFileFailure();
    void hitFileFullDisk_data() { test::addGameRows(); }
    void hitFileFullDisk();
};

void TestHitForm::window()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    HitForm& h = HitForm::instance();
    const HitLayout& s = *g.hit;

    QCOMPARE(h.objectName(), QStringLiteral("HitForm"));
    QCOMPARE(h.Width(), s.width);
    QCOMPARE(h.Height(), 330);
    QVERIFY(h.Title().isEmpty());
    QVERIFY(!h.HasCloseBox());
    QVERIFY(!(h.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(h.isVisible());

    QCOMPARE(h.StrGrid->geometry(), QRect(20, 51, s.listWidth, 227));
    // The columns are K numbers, the result, a blank column and the set count.
    QCOMPARE(h.StrGrid->ColumnCount(), g.K + 3);
    QCOMPARE(h.StrGrid->columnWidth(g.K + 2), 50);
    QStringList headings;
    for (int c = 0; c < g.K + 3; ++c)
        headings << h.StrGrid->Heading(c);
    QStringList expected;
    for (int c = 1; c <= g.K; ++c)
        expected << QStringLiteral(" %1").arg(c);
    expected << QStringLiteral("結果") << QStringLiteral(" ") << QStringLiteral("セット数");
    QCOMPARE(headings, expected);
    QCOMPARE(h.StrGrid->ListCount(), 0);

    QCOMPARE(h.matchGrid->geometry(), QRect(20, 20, s.listWidth, 14));
    // The draw grid holds the K main numbers and B bonus numbers in one row, and it is disabled.
    QCOMPARE(h.matchGrid->ColumnCount(), g.K + g.B);
    QCOMPARE(h.matchGrid->columnWidth(g.K + g.B - 1), 30);
    QVERIFY(!h.matchGrid->isEnabled());
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("ヒット数：0"));
    QCOMPARE(h.CountLabel->geometry(), QRect(20, 37, s.listWidth, 14));
    QCOMPARE(h.WindowCloseButton->Caption(), QStringLiteral("閉じる"));
    QCOMPARE(h.WindowCloseButton->geometry(), QRect(s.closeLeft, 290, 92, 20));
    QVERIFY(h.WindowCloseButton->isDefault());
    QCOMPARE(h.JumpButton->Caption(), QStringLiteral("GO"));
    QVERIFY(h.JumpButton->isEnabled());
    QCOMPARE(h.find<platform::BevelButton>(QStringLiteral("JumpButton")), h.JumpButton);

    // Two boards of N members in columns of ten, released, captioned with their number texts.
    QCOMPARE(h.Number.count(), g.N);
    QCOMPARE(h.mNumber.count(), g.N);
    for (int i = 0; i < g.N; ++i) {
        QCOMPARE(h.Number(i)->Index(), i);
        QCOMPARE(h.control(QStringLiteral("Number"), i), h.Number(i));
        QCOMPARE(h.control(QStringLiteral("mNumber"), i), h.mNumber(i));
        // Members fill columns of ten top to bottom: i = 23 goes to x = numberX + 38 and y = 20 +
        // 78 = 98.
        QCOMPARE(h.Number(i)->geometry(), QRect(s.numberX + 19 * (i / 10), 20 + 26 * (i % 10), 16, 24));
        QCOMPARE(h.mNumber(i)->geometry(), QRect(s.mNumberX + 19 * (i / 10), 20 + 26 * (i % 10), 16, 24));
        QCOMPARE(h.Number(i)->Caption(), Game::numberText(i + 1));
        QCOMPARE(h.mNumber(i)->Caption(), Game::numberText(i + 1));
        QVERIFY(!h.Number(i)->Value() && !h.mNumber(i)->Value());
    }
    // Nothing of the window reaches past its right edge.
    QVERIFY(h.mNumber(g.N - 1)->geometry().right() < s.width);

    // Closing is refused; "閉じる" hides; showing again keeps everything, headings included.
    QVERIFY(!h.close());
    QVERIFY(h.isVisible());
    // The row is added before hiding so that the later check shows rows survive a hide and show.
    h.StrGrid->AddRow(split("01,02,03,04,05,06,07,1等,,1"));
    QTest::mouseClick(h.WindowCloseButton, Qt::LeftButton);
    QVERIFY(!h.isVisible());
    QCOMPARE(&HitForm::instance(), &h);
    // The main window's result button is what brings back the same single instance.
    Mainform::instance().resultButton_Action();
    QVERIFY(h.isVisible());
    QCOMPARE(h.StrGrid->ListCount(), 1);
    QCOMPARE(h.StrGrid->Heading(g.K + 2), QStringLiteral("セット数"));
}

void TestHitForm::stripes()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    HitForm& h = HitForm::instance();
    // Even rows of both grids get the light stripe and odd rows white; the paint callbacks return
    // false.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 10; ++column) {
            platform::Graphics hitCell(nullptr, 25, 16);
            QCOMPARE(h.StrGrid_CellBackgroundPaint(hitCell, row, column), false);
            QCOMPARE(hitCell.ForeColor(), row % 2 == 0 ? QColor(237, 243, 254) : QColor(Qt::white));
            platform::Graphics drawCell(nullptr, 25, 14);
            QCOMPARE(h.matchGrid_CellBackgroundPaint(drawCell, row, column), false);
            QCOMPARE(drawCell.ForeColor(), hitCell.ForeColor());
        }
    }
    // The painted hit list shows the stripe under the text.
    h.StrGrid->AddRow(split("01,02,03,04,05,06,07,1等,,1"));
    h.StrGrid->AddRow(split("01,02,03,04,05,06,08,2等,,2"));
    QImage image(30, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    // Row 0 fills the whole image, then row 1 paints over its right half. Pixel (5, 5) therefore
    // samples row 0 and pixel (20, 5) samples row 1.
    h.StrGrid->paintCell(&painter, QRect(0, 0, 30, 16), 0, 8, false);
    h.StrGrid->paintCell(&painter, QRect(15, 0, 15, 16), 1, 8, false);
    painter.end();
    QCOMPARE(image.pixelColor(5, 5), QColor(237, 243, 254));
    QCOMPARE(image.pixelColor(20, 5), QColor(Qt::white));
}

void TestHitForm::keysAndBoards()
{
    test::AppFixture app;
    app.start(zelvo6Game());
    HitForm& h = HitForm::instance();
    h.StrGrid->AddRow(split("01,02,03,04,05,06,1等,,1"));
    h.StrGrid->setListIndex(0);

    // The boards are display only.
    QTest::mouseClick(h.Number(10), Qt::LeftButton);
    QTest::mouseClick(h.mNumber(0), Qt::LeftButton);
    QTest::mouseClick(h.Number(0), Qt::LeftButton);
    QCOMPARE(pressed(h.Number), QList<int>({ 1, 2, 3, 4, 5, 6 }));
    QVERIFY(pressed(h.mNumber).isEmpty());
    QCOMPARE(h.StrGrid->ListIndex(), 0);

    // Return puts the window away as "閉じる" does.
    QTest::keyClick(h.StrGrid, Qt::Key_Return);
    QVERIFY(!h.isVisible());
}

void TestHitForm::selectionDisplay()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    HitForm& h = HitForm::instance();

    // An empty list changes nothing.
    h.StrGrid->setListIndex(-1);
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("ヒット数：0"));

    std::vector<QStringList> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(split("01,05,12,18,25,30,37,5等,,") + QStringList());
    rows[1] = split("02,05,12,19,26,31,36,4等,,9");
    rows[2] = split("03,04,06,08,10,11,12,5等,,12");
    h.StrGrid->AddRows(std::move(rows));

    // Rows without selection: the first one is selected and shown.
    h.StrGrid->setListIndex(-1);
    QCOMPARE(h.StrGrid->ListIndex(), 0);
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：1 / 12"));
    QCOMPARE(pressed(h.Number), QList<int>({ 1, 5, 12, 18, 25, 30, 37 }));

    h.StrGrid->setListIndex(1);
    QCOMPARE(pressed(h.Number), QList<int>({ 2, 5, 12, 19, 26, 31, 36 }));
    // The grade and the position never press a member; the captions never change.
    h.StrGrid->setListIndex(2);
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：3 / 12"));
    QCOMPARE(pressed(h.Number), QList<int>({ 3, 4, 6, 8, 10, 11, 12 }));
    QVERIFY(starred(h.Number).isEmpty());
    // Selecting hits leaves the main window's selection alone.
    QCOMPARE(Mainform::instance().StrGrid->ListIndex(), -1);

    // Emptied, the board keeps the hit shown last.
    h.StrGrid->DeleteAllRows();
    QCOMPARE(pressed(h.Number), QList<int>({ 3, 4, 6, 8, 10, 11, 12 }));
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：3 / 12"));
}

void TestHitForm::selectionCells_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("7: middle cells") << "zelvo7" << split("01,11,25,30,33,34,35,1等,,1")
                                     << QList<int>({ 1, 11, 25, 30, 33, 34, 35 });
    // Only two-digit texts in 1..N press. Here "38" is above N = 37, while "7" and the empty cell
    // have the wrong form, so they press nothing.
    QTest::newRow("7: one digit, above range, empty press nothing")
        << "zelvo7" << split("01,02,,04,38,06,7,1等,,1") << QList<int>({ 1, 2, 4, 6 });
    // A leading blank (" 03") and "00" press nothing.
    QTest::newRow("7: blanks and zero press nothing")
        << "zelvo7" << split(" 03,00,05,06,07,08,09,1等,,1") << QList<int>({ 5, 6, 7, 8, 9 });
    // "05" twice still presses member 5 only once.
    QTest::newRow("7: repeated text presses once")
        << "zelvo7" << split("05,05,06,07,08,09,10,1等,,1") << QList<int>({ 5, 6, 7, 8, 9, 10 });
    QTest::newRow("6: highest in last cell")
        << "zelvo6" << split("01,02,03,04,05,43,1等,,3") << QList<int>({ 1, 2, 3, 4, 5, 43 });
    // 44 lies just past this game's highest number, 43.
    QTest::newRow("6: 44 presses nothing")
        << "zelvo6" << split("01,02,03,04,05,44,1等,,3") << QList<int>({ 1, 2, 3, 4, 5 });
    QTest::newRow("5: highest in last cell")
        << "zelvo5" << split("01,02,03,04,31,1等,,3") << QList<int>({ 1, 2, 3, 4, 31 });
    QTest::newRow("5: 32 presses nothing") << "zelvo5" << split("01,02,03,04,32,1等,,3") << QList<int>({ 1, 2, 3, 4 });
}

void TestHitForm::selectionCells()
{
    QFETCH(QString, program);
    QFETCH(QStringList, row);
    QFETCH(QList<int>, numbers);
    test::AppFixture app;
    app.start(test::gameByName(program));
    HitForm& h = HitForm::instance();
    h.StrGrid->AddRow(row);
    h.StrGrid->setListIndex(0);
    QCOMPARE(pressed(h.Number), numbers);
}

void TestHitForm::drawPanel_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QList<int>>("pressedNumbers");
    QTest::addColumn<QList<int>>("stars");

    // Bonus cells in the form "( NN )" are pressed and also starred.
    QTest::newRow("7: a draw") << "zelvo7" << split("03,11,15,22,28,31,37,( 05 ),( 19 )")
                               << QList<int>({ 3, 5, 11, 15, 19, 22, 28, 31, 37 }) << QList<int>({ 5, 19 });
    QTest::newRow("7: lowest and highest") << "zelvo7" << split("01,02,03,04,05,06,37,( 07 ),( 36 )")
                                           << QList<int>({ 1, 2, 3, 4, 5, 6, 7, 36, 37 }) << QList<int>({ 7, 36 });
    QTest::newRow("7: bonus at the ends") << "zelvo7" << split("02,03,04,05,06,07,08,( 01 ),( 37 )")
                                          << QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 37 }) << QList<int>({ 1, 37 });
    QTest::newRow("7: invalid entry") << "zelvo7" << split("0,0,0,0,0,0,0,( 0 ),( 0 )") << QList<int>() << QList<int>();
    // Of the main cells only "10" counts. "( 09 )" in a main cell presses nothing, and the two
    // bonus cells still star 11 and 12.
    QTest::newRow("7: malformed main cells") << "zelvo7" << split(",7, 08,00,38,( 09 ),10,( 11 ),( 12 )")
                                             << QList<int>({ 10, 11, 12 }) << QList<int>({ 11, 12 });
    // A bonus cell must be exactly "( NN )"; "(05)" and "( 5 )" are ignored.
    QTest::newRow("7: malformed bonus cells")
        << "zelvo7" << split("01,02,03,04,05,06,07,(05),( 5 )") << QList<int>({ 1, 2, 3, 4, 5, 6, 7 }) << QList<int>();
    // A plain "09" or a cell with two blanks inside the parentheses stars nothing.
    QTest::newRow("7: bonus cells with a number text or wide blanks")
        << "zelvo7" << split("01,02,03,04,05,06,07,09,(  10 )") << QList<int>({ 1, 2, 3, 4, 5, 6, 7 }) << QList<int>();
    QTest::newRow("7: above the range in bonus form") << "zelvo7" << split("01,02,03,04,05,06,07,( 38 ),( 00 )")
                                                      << QList<int>({ 1, 2, 3, 4, 5, 6, 7 }) << QList<int>();
    // A repeated bonus gives one star on member 20.
    QTest::newRow("7: same bonus twice") << "zelvo7" << split("01,02,03,04,05,06,07,( 20 ),( 20 )")
                                         << QList<int>({ 1, 2, 3, 4, 5, 6, 7, 20 }) << QList<int>({ 20 });
    // A bonus equal to a main number (07) still gets its star.
    QTest::newRow("7: a number both main and bonus ends starred")
        << "zelvo7" << split("01,02,03,04,05,06,07,( 07 ),( 08 )") << QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8 })
        << QList<int>({ 7, 8 });
    QTest::newRow("6: a draw") << "zelvo6" << split("01,10,20,30,40,43,( 42 )")
                               << QList<int>({ 1, 10, 20, 30, 40, 42, 43 }) << QList<int>({ 42 });
    QTest::newRow("6: beyond the range") << "zelvo6" << split("01,10,20,30,40,44,( 44 )")
                                         << QList<int>({ 1, 10, 20, 30, 40 }) << QList<int>();
    QTest::newRow("6: invalid entry") << "zelvo6" << split("0,0,0,0,0,0,( 0 )") << QList<int>() << QList<int>();
    QTest::newRow("5: a draw") << "zelvo5" << split("02,09,10,11,31,( 01 )") << QList<int>({ 1, 2, 9, 10, 11, 31 })
                               << QList<int>({ 1 });
    QTest::newRow("5: beyond the range") << "zelvo5" << split("02,09,10,11,32,( 32 )") << QList<int>({ 2, 9, 10, 11 })
                                         << QList<int>();
    QTest::newRow("5: invalid entry") << "zelvo5" << split("0,0,0,0,0,( 0 )") << QList<int>() << QList<int>();
}

void TestHitForm::drawPanel()
{
    QFETCH(QString, program);
    QFETCH(QStringList, row);
    QFETCH(QList<int>, pressedNumbers);
    QFETCH(QList<int>, stars);
    test::AppFixture app;
    app.start(test::gameByName(program));
    HitForm& h = HitForm::instance();

    // Whatever the panel showed before is gone after the display.
    h.matchGrid->AddRow(QStringList(row.size(), QStringLiteral("( 02 )")));
    h.matchGrid->setListIndex(0);
    QCOMPARE(starred(h.mNumber), QList<int>({ 2 }));

    h.matchGrid->DeleteAllRows();
    h.matchGrid->AddRow(row);
    h.matchGrid->setListIndex(0);
    QCOMPARE(pressed(h.mNumber), pressedNumbers);
    QCOMPARE(starred(h.mNumber), stars);
    // Run again with no row selected: the same panel.
    h.matchGrid->setListIndex(-1);
    QCOMPARE(pressed(h.mNumber), pressedNumbers);
    QCOMPARE(starred(h.mNumber), stars);
}

void TestHitForm::drawPanelResetBetweenDraws()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    HitForm& h = HitForm::instance();

    // Through the confirmation: bonus numbers starred, then replaced by the next draw's.
    QStringList first = split("1,2,3,4,5,6,7").mid(0, g.K) + split("8,9").mid(0, g.B);
    confirm(first);
    QList<int> firstNumbers;
    for (const QString& t : first)
        firstNumbers << t.toInt();
    QCOMPARE(pressed(h.mNumber), firstNumbers);
    QCOMPARE(starred(h.mNumber), QList<int>({ 8, 9 }).mid(0, g.B));

    QStringList second = split("3,4,5,6,7,10,11").mid(0, g.K) + split("20,21").mid(0, g.B);
    confirm(second);
    QList<int> secondNumbers;
    for (const QString& t : second)
        secondNumbers << t.toInt();
    // The pressed list comes back ascending; for K = 7 the bonus numbers 20 and 21 already sort
    // last, but sorting keeps the compare independent of K and B.
    std::sort(secondNumbers.begin(), secondNumbers.end());
    QCOMPARE(pressed(h.mNumber), secondNumbers);
    QCOMPARE(starred(h.mNumber), QList<int>({ 20, 21 }).mid(0, g.B));

    // An invalid entry leaves the bare board.
    confirm(QStringList());
    QVERIFY(pressed(h.mNumber).isEmpty());
    QVERIFY(starred(h.mNumber).isEmpty());
}

void TestHitForm::goUnchangedList()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // 300 filler rows, so the hits sit at indexes 300 and 301, named as positions 301 and 302.
    for (int i = 0; i < 300; ++i)
        m.StrGrid->AddRow(split("31,32,33,34,35,36,37"));
    m.StrGrid->AddRow(split("01,03,05,07,12,20,30")); // position 301
    m.StrGrid->AddRow(split("01,03,05,07,12,20,31")); // position 302
    // The main list has a selection of its own before grading, so the jump below must move it.
    m.StrGrid->setListIndex(5);
    confirm(split("1,3,5,7,12,20,30,2,9"));
    HitForm& h = HitForm::instance();
    QCOMPARE(h.StrGrid->ListCount(), 2);

    // Without choosing a hit row first, GO goes to the first hit, position 301, which is index
    // 300.
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 300);
    h.StrGrid->setListIndex(1);
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 301);
    // The hit list window stays as it was.
    QVERIFY(h.isVisible());
    QCOMPARE(h.StrGrid->ListIndex(), 1);
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：2 / 2"));

    // The order of the hit rows does not matter: each carries its position.
    h.StrGrid->Sort(g.K);
    QCOMPARE(h.StrGrid->Cell(0, g.K), QStringLiteral("1等"));
    h.StrGrid->setListIndex(0);
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 300);

    // A position that names no row of the list is ignored.
    for (const char* position : { "0", "303", "", "x" }) {
        h.StrGrid->setCell(0, g.K + 2, QString::fromLatin1(position));
        QTest::mouseClick(h.JumpButton, Qt::LeftButton);
        QCOMPARE(m.StrGrid->ListIndex(), 300);
    }
}

void TestHitForm::goChangedList()
{
    const Game& g = zelvo5Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(split("27,28,29,30,31"));
    m.StrGrid->AddRow(split("01,03,05,07,12")); // 1等 at position 2
    m.StrGrid->AddRow(split("01,03,05,07,31")); // 3等 at position 3
    confirm(split("1,3,5,7,12,9"));
    HitForm& h = HitForm::instance();
    QCOMPARE(h.StrGrid->ListCount(), 2);

    // Rows appended since grading: the recorded position still holds the set.
    m.StrGrid->AddRow(split("01,03,05,07,12"));
    h.StrGrid->setListIndex(0);
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 1);

    // Sorted by the last number: the sets moved; "GO" follows the set, not the position.
    m.StrGrid->Sort(4);
    QCOMPARE(m.StrGrid->RowCells(2).mid(0, 5), split("27,28,29,30,31"));
    const int expected = 3;
    QCOMPARE(m.StrGrid->RowCells(expected).mid(0, 5), split("01,03,05,07,31"));
    h.StrGrid->setListIndex(1);
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), expected);

    // The set is no longer listed: nothing is selected in its place.
    m.StrGrid->RemoveRow(expected);
    m.StrGrid->setListIndex(0);
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 0);

    // A shorter list that ends before the recorded position: nothing, even though the set is listed in it.
    m.StrGrid->DeleteAllRows();
    m.StrGrid->AddRow(split("27,28,29,30,31"));
    m.StrGrid->AddRow(split("01,03,05,07,31")); // the hit recorded at position 3
    m.StrGrid->setListIndex(0);
    h.StrGrid->setListIndex(1);
    QCOMPARE(h.StrGrid->Cell(1, g.K + 2), QStringLiteral("3"));
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 0);

    // A list reset since: nothing to go to.
    m.StrGrid->DeleteAllRows();
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), -1);
}

void TestHitForm::goWithoutHit()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(split("01,03,05,07,12,20"));
    m.StrGrid->AddRow(split("38,39,40,41,42,43"));
    confirm(split("1,3,5,7,12,20,9"));
    HitForm& h = HitForm::instance();
    QVERIFY(h.JumpButton->isEnabled());

    // An invalid entry empties the hit list and leaves "GO" as it was: pressing it changes nothing.
    confirm(split("1,1,5,7,12,20,9"));
    QCOMPARE(h.StrGrid->ListCount(), 0);
    QVERIFY(h.JumpButton->isEnabled());
    m.StrGrid->setListIndex(1);
    // The window is shown again so that the click reaches a visible button.
    h.Show();
    QTest::mouseClick(h.JumpButton, Qt::LeftButton);
    QCOMPARE(m.StrGrid->ListIndex(), 1);
}

void TestHitForm::hitFile()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // The first set holds every drawn main number; the second has its last number swapped for N,
    // which is never drawn here.
    const QStringList numbers = split("01,03,05,07,12,20,30").mid(0, g.K);
    QStringList unpadded = split("1,3,5,7,12,20,30").mid(0, g.K);
    unpadded[g.K - 1] = Game::numberText(g.N); // one main number missed
    m.StrGrid->AddRow(numbers);
    m.StrGrid->AddRow(unpadded);
    confirm(split("1,3,5,7,12,20,30").mid(0, g.K) + split("9,2").mid(0, g.B));
    HitForm& h = HitForm::instance();
    QCOMPARE(h.StrGrid->ListCount(), 2);

    const QString path = app.path(g.hitFile);
    // Old contents are written first, so the compare below proves they were replaced.
    app.writeFile(g.hitFile, "old contents\nmore\n");
    // The queued name answers the next save dialog.
    platform::seams().nextFileNames.push_back(path);
    // Clicking the count label starts the save.
    QTest::mouseClick(h.CountLabel, Qt::LeftButton);
    // The dialog is offered the game's hit file name and a plain-text filter.
    QCOMPARE(platform::seams().dialogDefaultNames, QStringList { g.hitFile });
    QCOMPARE(platform::seams().dialogFilters, QStringList { QStringLiteral("text/plain") });
    // Two hits, with their cells written as listed and followed by their grades: the full match is
    // "1等" and the one-miss set is "3等".
    const QByteArray expected = "2\n" + numbers.join(QLatin1Char(',')).toUtf8() + ",1等\n"
        + unpadded.join(QLatin1Char(',')).toUtf8() + ",3等\n";
    QCOMPARE(readAll(path), expected);
    // Three entries, matching the count line and the two hit lines written.
    QCOMPARE(h.DataBase_List.size(), 3);
    QVERIFY(platform::seams().messages.isEmpty());

    // Cancelled: nothing written.
    QFile::remove(path);
    // An empty name stands for a cancelled dialog.
    platform::seams().nextFileNames.push_back(QString());
    QTest::mouseClick(h.CountLabel, Qt::LeftButton);
    // The dialog was still shown, a second time, yet no file appeared.
    QCOMPARE(platform::seams().dialogDefaultNames.size(), 2);
    QVERIFY(!QFile::exists(path));
    QVERIFY(platform::seams().messages.isEmpty());
}

void TestHitForm::hitFileNothingToSave()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(split("31,32,33,34,35,36,37"));
    confirm(split("1,3,5,7,12,20,30,2,9"));
    HitForm& h = HitForm::instance();
    // The single set misses enough numbers that grading yields no hit.
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("ヒット数：0"));
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("x.txt")));
    QTest::mouseClick(h.CountLabel, Qt::LeftButton);
    // With no hits, clicking the label opens no dialog at all.
    QVERIFY(platform::seams().dialogDefaultNames.isEmpty());
    QVERIFY(!QFile::exists(app.path(QStringLiteral("x.txt"))));
}

void TestHitForm::hitFileFailure()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    HitForm& h = HitForm::instance();
    h.StrGrid->AddRow(split("02,11,17,23,29,30,35,4等,,12"));
    // A name taken by a folder cannot be written: reported, and the folder stays as it was.
    QVERIFY(QDir(app.dir.path()).mkdir(QStringLiteral("taken")));
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("taken")));
    QTest::mouseClick(h.CountLabel, Qt::LeftButton);
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
    QVERIFY(QFileInfo(app.path(QStringLiteral("taken"))).isDir());
}

// A disk that fills up during the save: the message is shown and the hit file the user had stays as it was, with
// no part-written file beside it.
void TestHitForm::hitFileFullDisk()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    const QStringList numbers = split("01,03,05,07,12,20,30").mid(0, g.K);
    // Twenty hit lines make the file far longer than the 64-byte limit set below.
    for (int i = 0; i < 20; ++i)
        m.StrGrid->AddRow(numbers);
    confirm(numbers + split("9,2").mid(0, g.B));
    HitForm& h = HitForm::instance();
    QCOMPARE(h.StrGrid->ListCount(), 20);

    const QByteArray old = "1\n02,11,17,23,29,30,35,4等\n";
    app.writeFile(g.hitFile, old);
    // The folder's listing is taken before the save to prove that no leftover file appears.
    const QStringList files = QDir(app.dir.path()).entryList(QDir::Files | QDir::Hidden);
    platform::seams().nextFileNames.push_back(app.path(g.hitFile));
    {
        // The size limit holds only inside this block, so the later checks run without it.
        const test::FileSizeLimit full { 64 };
        QVERIFY(full.active());
        QTest::mouseClick(h.CountLabel, Qt::LeftButton);
    }
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
    // The earlier hit file keeps its old bytes.
    QCOMPARE(readAll(app.path(g.hitFile)), old);
    QCOMPARE(QDir(app.dir.path()).entryList(QDir::Files | QDir::Hidden), files);
}

QTEST_MAIN(TestHitForm)
#include "tst_hitform.moc"
