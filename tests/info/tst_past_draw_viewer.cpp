/*
 * Qt Test checks that choosing a row in the past-draw chart of the info form redraws the number
 * board for that draw. Each test starts an AppFixture with a game and a history text, then reads
 * the buttons of the infoForm singleton. Numbers of the draw are expected pressed with their
 * number text, and starred numbers pressed with a "★" caption. The data-driven test covers three
 * game variants and malformed or out-of-range input, and a second test covers a negative
 * selection.
 */
#include <QtTest>

#include "game/game.h"
#include "info/infoform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"

using namespace zelvo;

using Numbers = QList<int>;

// QTest runs each private slot as a test, feeding showsTheSelectedDraw one run per row of
// showsTheSelectedDraw_data.
class TestPastDrawViewer : public QObject {
    Q_OBJECT

private slots:
    void showsTheSelectedDraw_data();
    void showsTheSelectedDraw();
    void noSelectionShowsTheFirstRow();
};

void TestPastDrawViewer::showsTheSelectedDraw_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("history");
    QTest::addColumn<int>("row"); // chart row selected
    QTest::addColumn<Numbers>("pressed"); // pressed with their number text
    QTest::addColumn<Numbers>("starred"); // pressed with "★"

    // Here 07 appears as both a main value and a bonus value, and 7 is expected starred rather
    // than only pressed, as is 37.
    QTest::newRow("zelvo7 bonus equal to a main number") << "zelvo7"
                                                         << "1\n01,02,03,04,05,06,07,07,37\n"
                                                         << 0 << Numbers { 1, 2, 3, 4, 5, 6 } << Numbers { 7, 37 };
    QTest::newRow("zelvo7 one digit") << "zelvo7"
                                      << "2\n11,12,13,14,15,16,17,18,19\n1,2,3,4,5,6,7,8,9\n"
                                      << 1 << Numbers { 1, 2, 3, 4, 5, 6, 7 } << Numbers { 8, 9 };
    // Of these values only "05" is expected to press a button; 00, 38, abc, " 7", 7.5, +3, the
    // empty field and 0 press nothing.
    QTest::newRow("zelvo7 values that are no number 1..37") << "zelvo7"
                                                            << "1\n00,38,abc, 7,7.5,+3,05,,0\n"
                                                            << 0 << Numbers { 5 } << Numbers {};
    // Row 3 of a three-row history is past the end, so every button is expected unpressed with its
    // plain number text.
    QTest::newRow("zelvo7 row the history does not have")
        << "zelvo7"
        << "3\n" + QString("01,02,03,04,05,06,07,08,09\n").repeated(3) << 3 << Numbers {} << Numbers {};
    QTest::newRow("zelvo6 highest number as bonus") << "zelvo6"
                                                    << "2\n1,2,3,4,5,6,7\n10,20,30,40,41,42,43\n"
                                                    << 1 << Numbers { 10, 20, 30, 40, 41, 42 } << Numbers { 43 };
    QTest::newRow("zelvo6 last row missing")
        << "zelvo6"
        << "5\n" + QString("01,02,03,04,05,06,07\n").repeated(5) << 5 << Numbers {} << Numbers {};
    QTest::newRow("zelvo5 one-digit bonus equal to a main number") << "zelvo5"
                                                                   << "1\n9,10,11,12,31,09\n"
                                                                   << 0 << Numbers { 10, 11, 12, 31 } << Numbers { 9 };
    QTest::newRow("zelvo5 32 and 0 press nothing") << "zelvo5"
                                                   << "1\n32,0,01,02,03,32\n"
                                                   << 0 << Numbers { 1, 2, 3 } << Numbers {};
    // A history of zero rows with row 4 selected is likewise expected to clear the board.
    QTest::newRow("zelvo5 empty history") << "zelvo5"
                                          << "0\n"
                                          << 4 << Numbers {} << Numbers {};
}

void TestPastDrawViewer::showsTheSelectedDraw()
{
    QFETCH(QString, program);
    QFETCH(QString, history);
    QFETCH(int, row);
    QFETCH(Numbers, pressed);
    QFETCH(Numbers, starred);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g, history);
    infoForm& info = infoForm::instance();

    // Whatever the board showed before is reset: start from a fully pressed, starred board.
    for (platform::BevelButton* b : info.Number) {
        b->setValue(true);
        b->setCaption(QStringLiteral("★"));
    }
    // Setting the list index is what redraws the board; the checks below run straight after it.
    info.StrGrid->setListIndex(row);
    // Buttons are zero-based, so number n is button n - 1; for example zelvo5's 9 expects a "★"
    // caption and a pressed button.
    for (int n = 1; n <= g.N; ++n) {
        const bool star = starred.contains(n);
        QCOMPARE(info.Number(n - 1)->Caption(), star ? QStringLiteral("★") : Game::numberText(n));
        // The failure message names the number, since a loop failure shows no row of its own.
        QVERIFY2(info.Number(n - 1)->Value() == (star || pressed.contains(n)), qPrintable(QString::number(n)));
    }
}

void TestPastDrawViewer::noSelectionShowsTheFirstRow()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g, QStringLiteral("2\n01,02,03,04,05,06,07\n11,12,13,14,15,16,17\n"));
    infoForm& info = infoForm::instance();
    // A negative index is expected to select row 0, so 1 is pressed, 7 (the seventh value) is
    // starred and 11 is unpressed.
    info.StrGrid->setListIndex(-1);
    QCOMPARE(info.StrGrid->ListIndex(), 0);
    QVERIFY(info.Number(0)->Value());
    QCOMPARE(info.Number(6)->Caption(), QStringLiteral("★"));
    QVERIFY(!info.Number(10)->Value());
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestPastDrawViewer)
#include "tst_past_draw_viewer.moc"
