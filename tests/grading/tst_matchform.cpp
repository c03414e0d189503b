/*
 * Qt Test cases for the dialog where a draw is typed: its layout and keys, the grades it writes
 * into every set row of the main list, and the hit window and result buttons a confirmation fills.
 * Each test starts a fresh test::AppFixture with one game (zelvo7, zelvo6 or zelvo5), adds set
 * rows to Mainform's StrGrid and passes draw texts to confirm(). It then reads the Mainform,
 * matchForm and HitForm singletons through instance(), so each check sees what the last
 * confirmation left. The helpers in the anonymous namespace flatten the dialog's fields and the
 * result buttons into lists in on-screen order.
 */
#include <QtTest>

#include "game/game.h"
#include "game/layout_grading.h"
#include "grading/matchform.h"
#include "hits/hitform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/draw_helpers.h"

using namespace zelvo;
using zelvo::test::confirm;
using zelvo::test::pressed;
using zelvo::test::split;

namespace {

// The draw every grading case of a game is checked against, as typed.
QStringList drawOf(const Game& g)
{
    // Each branch lists the main numbers out of order, then the bonus texts, so the list has K + B
    // entries: 9 for K = 7, 7 for K = 6 and 6 for K = 5. Tests index it by field position and
    // slice it at g.K.
    if (g.K == 7)
        return split("30,5,12,1,7,20,3,9,2"); // 01 03 05 07 12 20 30, bonus 02 09
    if (g.K == 6)
        return split("20,5,12,1,7,3,9"); // 01 03 05 07 12 20, bonus 09
    // Any K other than 7 or 6 falls through to this five-number draw.
    return split("12,5,1,7,3,9"); // 01 03 05 07 12, bonus 09
}

// A set that matches nothing of drawOf().
QStringList loserOf(const Game& g)
{
    QStringList cells;
    // Takes the K highest numbers of the game, N - K + 1 through N: for N = 37 and K = 7 the loop
    // yields 31 to 37, none of which is in the zelvo7 draw, whose numbers stop at 30.
    for (int i = g.N - g.K + 1; i <= g.N; ++i)
        cells << Game::numberText(i);
    return cells;
}

platform::EditField* field(int i)
{
    matchForm& f = matchForm::instance();
    const int K = int(f.matchEdit.size());
    // Indices 0 to K - 1 pick main fields and the rest pick bonus fields: with K = 7, index 8
    // becomes bonusEdit[1]. There is no bounds check, so i must stay below K plus the number of
    // bonus fields.
    return i < K ? f.matchEdit[size_t(i)] : f.bonusEdit[size_t(i - K)];
}

QStringList fieldTexts()
{
    QStringList texts;
    // The count comes from the game rather than from the form's vectors, and the order is the one
    // field() numbers: main fields, then bonus fields.
    for (int i = 0; i < game().K + game().B; ++i)
        texts << field(i)->Text();
    return texts;
}

QStringList resultCaptions()
{
    QStringList captions;
    Mainform& m = Mainform::instance();
    // Main result buttons first, then bonus buttons; the expected lists in the tests are built in
    // the same order.
    for (platform::BevelButton* b : m.resultMain)
        captions << b->Caption();
    for (platform::BevelButton* b : m.resultBonus)
        captions << b->Caption();
    return captions;
}

// Returns at the first button whose enabled state differs from wanted. With no buttons at all it
// returns true.
bool resultButtonsEnabled(bool wanted)
{
    Mainform& m = Mainform::instance();
    for (platform::BevelButton* b : m.resultMain)
        if (b->isEnabled() != wanted)
            return false;
    for (platform::BevelButton* b : m.resultBonus)
        if (b->isEnabled() != wanted)
            return false;
    return true;
}

} // namespace

// Each private slot is one test. A slot named X_data supplies the rows X runs once each, and
// test::addGameRows() gives them the program column that the test fetches.
class TestMatchForm : public QObject {
    Q_OBJECT

private slots:
    void dialog_data() { test::addGameRows(); }
    void dialog();
    void keys();

    void grade_data();
    void grade();
    void gradesWholeList();
    void regradeReplacesGrades();

    void validConfirmation_data() { test::addGameRows(); }
    void validConfirmation();
    void noHits_data() { test::addGameRows(); }
    void noHits();
    void hitCountText_data();
    void hitCountText();

    void invalid_data();
    void invalid();
    void invalidWithEmptyList();

    void resultButtonsShowHitList();
};

void TestMatchForm::dialog()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    // A fresh fixture per test, started with the game under test.
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Before the first press no matchForm window exists, so the button creates the dialog on
    // demand.
    QVERIFY(!platform::Window::existing<matchForm>());

    // Enabled by hand because Qt delivers no mouse click to a disabled widget, so the click below
    // would otherwise depend on the state start() left the button in.
    m.matchButton->setEnabled(true);
    QTest::mouseClick(m.matchButton, Qt::LeftButton);
    matchForm& f = matchForm::instance();
    QCOMPARE(f.objectName(), QStringLiteral("matchForm"));
    QVERIFY(f.isVisible());
    // The width comes from the game's grading layout; the height is 130 for every game.
    QCOMPARE(f.Width(), g.grading->width);
    QCOMPARE(f.Height(), 130);
    // No title, no close box and no minimize or maximize buttons: the window is left only through
    // its two buttons or the keys tested in keys().
    QVERIFY(f.Title().isEmpty());
    QVERIFY(!f.HasCloseBox());
    QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));

    // K + B fields in one row, then the two buttons.
    QCOMPARE(f.content()->findChildren<platform::EditField*>().size(), g.K + g.B);
    QCOMPARE(f.content()->findChildren<platform::PushButton*>().size(), 2);
    for (int i = 0; i < g.K; ++i) {
        auto* e = f.find<platform::EditField>(QStringLiteral("matchEdit%1").arg(i + 1));
        QVERIFY(e);
        // Main fields sit in one row at y = 41, each 26 by 16, with x taken from mainLefts in
        // field order.
        QCOMPARE(e->geometry(), QRect(g.grading->mainLefts[size_t(i)], 41, 26, 16));
        QCOMPARE(e->maxLength(), 2);
        QVERIFY(e->Text().isEmpty());
    }
    // The bonus field looked up depends on B: bonusEdit when there is one bonus number, bonus2Edit
    // when there are two.
    const QString bonusName = g.B == 1 ? QStringLiteral("bonusEdit") : QStringLiteral("bonus2Edit");
    QVERIFY(f.find<platform::EditField>(bonusName));
    auto* ok = f.find<platform::PushButton>(QStringLiteral("OKButton"));
    auto* cancel = f.find<platform::PushButton>(QStringLiteral("CancelButton"));
    QCOMPARE(ok->Caption(), QStringLiteral("O.K"));
    QCOMPARE(cancel->Caption(), QStringLiteral("Cancel"));
    QCOMPARE(ok->geometry(), QRect(g.grading->okLeft, 83, g.grading->buttonWidth, 20));
    QCOMPARE(cancel->geometry(), QRect(g.grading->cancelLeft, 83, g.grading->buttonWidth, 20));
    // O.K is the default button and Cancel the cancel button, matching the Return and Escape
    // behaviour checked in keys().
    QVERIFY(ok->isDefault());
    QVERIFY(cancel->isCancelButton());
    // Focus starts in the first main field.
    QCOMPARE(f.focusWidget(), f.matchEdit.front());

    // Keyboard order: main fields, bonus fields, "O.K", "Cancel".
    QWidget* w = f.matchEdit.front();
    // Walks the focus chain from the first main field. Each step must land on field(i), so the K
    // main fields are followed by the B bonus fields, and the step after the last bonus field must
    // reach O.K.
    for (int i = 1; i < g.K + g.B; ++i) {
        w = w->nextInFocusChain();
        QCOMPARE(w, static_cast<QWidget*>(field(i)));
    }
    QCOMPARE(w->nextInFocusChain(), static_cast<QWidget*>(ok));

    // Two characters at most.
    QTest::keyClicks(f.matchEdit.front(), QStringLiteral("123"));
    // maxLength 2 drops the third key: typing 1, 2, 3 leaves 12.
    QCOMPARE(f.matchEdit.front()->Text(), QStringLiteral("12"));

    // Cancel puts it away with everything as typed; reopening shows it again with the first field selected.
    field(g.K)->setText(QStringLiteral("7"));
    // field(g.K) is the first bonus field; its typed 7 must survive Cancel.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    // Cancel left the last result caption at ☆, so nothing was confirmed into the main window.
    QCOMPARE(resultCaptions().last(), QStringLiteral("☆"));
    QTest::mouseClick(m.matchButton, Qt::LeftButton);
    // Reopening reuses the same instance instead of building a new one, which is why the typed
    // texts are still there.
    QCOMPARE(&matchForm::instance(), &f);
    QVERIFY(f.isVisible());
    QCOMPARE(f.matchEdit.front()->Text(), QStringLiteral("12"));
    QCOMPARE(field(g.K)->Text(), QStringLiteral("7"));
    // On reopening the whole first field is selected, so typing replaces the old number.
    QCOMPARE(f.matchEdit.front()->selectedText(), QStringLiteral("12"));
    QCOMPARE(f.focusWidget(), f.matchEdit.front());

    // A second press while it is shown brings up the same dialog.
    QTest::mouseClick(m.matchButton, Qt::LeftButton);
    // Still K + B fields after a second press: showing an already visible dialog adds no fields.
    QCOMPARE(f.content()->findChildren<platform::EditField*>().size(), g.K + g.B);
    QCOMPARE(&matchForm::instance(), &f);

    // A close request of the window manager is ignored: the dialog has no close box.
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
}

void TestMatchForm::keys()
{
    // zelvo7 with one set equal to the draw's main numbers, so a confirmation must grade it 1等 in
    // column 7, which is K.
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(split("01,03,05,07,12,20,30"));
    // matchButton_Action() opens the dialog directly, without a click on the button.
    m.matchButton_Action();
    matchForm& f = matchForm::instance();
    // Fields get the drawOf() texts in typed, unsorted order.
    for (int i = 0; i < g.K + g.B; ++i)
        field(i)->setText(drawOf(g)[i]);

    // Escape puts the dialog away as "Cancel" does.
    QTest::keyClick(field(3), Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    // The grade column stays empty after Escape, so nothing was graded.
    QCOMPARE(m.StrGrid->Cell(0, 7), QString());

    // Return confirms as "O.K" does.
    m.matchButton_Action();
    QTest::keyClick(field(3), Qt::Key_Return);
    QVERIFY(!f.isVisible());
    // Return graded the row and showed the hit window.
    QCOMPARE(m.StrGrid->Cell(0, 7), QStringLiteral("1等"));
    QVERIFY(HitForm::instance().isVisible());
}

// Each row names a game, a set of K cells, the grade expected in column K and the marker expected
// in column K + 1. In these rows the marker holds the count of main hits only when the set loses
// with one to three of them. It is a single space for winners and for sets matching no main
// number.
void TestMatchForm::grade_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("marker");

    // zelvo7: draw 01 03 05 07 12 20 30, bonus 02 09.
    QTest::newRow("7: 7 main") << "zelvo7" << split("01,03,05,07,12,20,30") << "1等"
                               << " ";
    // For zelvo7 either bonus number lifts six main hits from 3等 to 2等.
    QTest::newRow("7: 6 main + first bonus") << "zelvo7" << split("01,02,03,05,07,12,20") << "2等"
                                             << " ";
    QTest::newRow("7: 6 main + second bonus") << "zelvo7" << split("01,03,05,07,09,12,20") << "2等"
                                              << " ";
    QTest::newRow("7: 6 main") << "zelvo7" << split("01,03,05,07,12,20,37") << "3等"
                               << " ";
    QTest::newRow("7: 5 main") << "zelvo7" << split("01,03,05,07,12,36,37") << "4等"
                               << " ";
    QTest::newRow("7: 5 main + bonus") << "zelvo7" << split("01,02,03,05,07,12,37") << "4等"
                                       << " ";
    // Four main hits give 5等 even with both bonus numbers; a bonus decides the grade again only at
    // three main hits, between 6等 and a loss.
    QTest::newRow("7: 4 main") << "zelvo7" << split("01,03,05,07,35,36,37") << "5等"
                               << " ";
    QTest::newRow("7: 4 main + both bonus") << "zelvo7" << split("01,02,03,05,07,09,37") << "5等"
                                            << " ";
    QTest::newRow("7: 3 main + one bonus") << "zelvo7" << split("01,02,03,05,35,36,37") << "6等"
                                           << " ";
    QTest::newRow("7: 3 main + both bonus") << "zelvo7" << split("01,02,03,05,09,36,37") << "6等"
                                            << " ";
    // Three main hits without a bonus lose, and the marker records the 3.
    QTest::newRow("7: 3 main without bonus") << "zelvo7" << split("01,03,05,34,35,36,37") << "ハズレ"
                                             << "3";
    // Two main hits plus a bonus still lose. The marker counts main hits only, so it reads 2.
    QTest::newRow("7: 2 main + bonus") << "zelvo7" << split("01,02,03,34,35,36,37") << "ハズレ"
                                       << "2";
    QTest::newRow("7: 1 main") << "zelvo7" << split("01,31,32,33,34,35,36") << "ハズレ"
                               << "1";
    // Bonus hits alone are zero main hits, hence a space rather than 0.
    QTest::newRow("7: bonus only") << "zelvo7" << split("02,09,31,32,33,34,35") << "ハズレ"
                                   << " ";
    // Unpadded cells grade as padded ones do. The padded rows above match the draw typed as 1, 3,
    // 5, so neither spelling is compared as plain text.
    QTest::newRow("7: unpadded cells") << "zelvo7" << split("1,3,5,7,12,20,30") << "1等"
                                       << " ";
    // A drawn number repeated in the set counts once: 20 twice gives six distinct main hits and
    // 3等, not seven and 1等.
    QTest::newRow("7: repeated drawn number counts once") << "zelvo7" << split("01,03,05,07,12,20,20") << "3等"
                                                          << " ";
    // Seven copies of 01 make one main hit, so the set loses with marker 1.
    QTest::newRow("7: one number seven times") << "zelvo7" << split("01,01,01,01,01,01,01") << "ハズレ"
                                               << "1";
    // Empty cells match nothing and leave the marker blank.
    QTest::newRow("7: empty cells") << "zelvo7" << split(",,,,,,") << "ハズレ"
                                    << " ";

    // zelvo6: draw 01 03 05 07 12 20, bonus 09.
    QTest::newRow("6: 6 main") << "zelvo6" << split("01,03,05,07,12,20") << "1等"
                               << " ";
    // For zelvo6 the bonus turns five main hits from 3等 into 2等. Below five main hits it no longer
    // changes the grade, and two main hits lose even with it.
    QTest::newRow("6: 5 main + bonus") << "zelvo6" << split("01,03,05,07,09,12") << "2等"
                                       << " ";
    QTest::newRow("6: 5 main") << "zelvo6" << split("01,03,05,07,12,43") << "3等"
                               << " ";
    QTest::newRow("6: 4 main") << "zelvo6" << split("01,03,05,07,42,43") << "4等"
                               << " ";
    QTest::newRow("6: 4 main + bonus") << "zelvo6" << split("01,03,05,07,09,43") << "4等"
                                       << " ";
    QTest::newRow("6: 3 main") << "zelvo6" << split("01,03,05,41,42,43") << "5等"
                               << " ";
    QTest::newRow("6: 3 main + bonus") << "zelvo6" << split("01,03,05,09,42,43") << "5等"
                                       << " ";
    QTest::newRow("6: 2 main + bonus") << "zelvo6" << split("01,03,09,41,42,43") << "ハズレ"
                                       << "2";
    QTest::newRow("6: 1 main") << "zelvo6" << split("01,39,40,41,42,43") << "ハズレ"
                               << "1";
    QTest::newRow("6: bonus only") << "zelvo6" << split("09,39,40,41,42,43") << "ハズレ"
                                   << " ";
    // Three distinct numbers, each twice, count as three main hits, giving 5等.
    QTest::newRow("6: pairs count once") << "zelvo6" << split("01,01,03,03,05,05") << "5等"
                                         << " ";

    // zelvo5: draw 01 03 05 07 12, bonus 09.
    QTest::newRow("5: 5 main") << "zelvo5" << split("01,03,05,07,12") << "1等"
                               << " ";
    // For zelvo5 the bonus matters only at four main hits.
    QTest::newRow("5: 4 main + bonus") << "zelvo5" << split("01,03,05,07,09") << "2等"
                                       << " ";
    QTest::newRow("5: 4 main") << "zelvo5" << split("01,03,05,07,31") << "3等"
                               << " ";
    QTest::newRow("5: 3 main") << "zelvo5" << split("01,03,05,30,31") << "4等"
                               << " ";
    QTest::newRow("5: 3 main + bonus") << "zelvo5" << split("01,03,05,09,31") << "4等"
                                       << " ";
    QTest::newRow("5: 2 main + bonus") << "zelvo5" << split("01,03,09,30,31") << "ハズレ"
                                       << "2";
    // Unpadded 1 matches just as 01 does.
    QTest::newRow("5: 1 main") << "zelvo5" << split("1,28,29,30,31") << "ハズレ"
                               << "1";
    QTest::newRow("5: nothing") << "zelvo5" << split("27,28,29,30,31") << "ハズレ"
                                << " ";
    // 07 twice counts once: four distinct main hits, so 3等.
    QTest::newRow("5: repeated drawn number counts once") << "zelvo5" << split("01,03,05,07,07") << "3等"
                                                          << " ";
}

void TestMatchForm::grade()
{
    QFETCH(QString, program);
    QFETCH(QStringList, set);
    QFETCH(QString, grade);
    QFETCH(QString, marker);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // The set stands second, behind a set that wins nothing, so its position reads "2".
    m.StrGrid->AddRow(loserOf(g));
    // Row 1 holds the set under test; row 0 is the set from loserOf().
    m.StrGrid->AddRow(set);

    // The draw is typed in drawOf() order, so grading must not rely on the main numbers being
    // typed sorted.
    confirm(drawOf(g));

    // The grade and marker columns come right after the K number cells.
    QCOMPARE(m.StrGrid->Cell(1, g.K), grade);
    QCOMPARE(m.StrGrid->Cell(1, g.K + 1), marker);
    // The loser in front is graded as well: every row of the list is graded, not just the set
    // under test.
    QCOMPARE(m.StrGrid->Cell(0, g.K), QStringLiteral("ハズレ"));
    QCOMPARE(m.StrGrid->Cell(0, g.K + 1), QStringLiteral(" "));
    // The numbers stay as they were.
    QCOMPARE(m.StrGrid->RowCells(1).mid(0, g.K), set);

    HitForm& h = HitForm::instance();
    QVERIFY(h.isVisible());
    // Only a set graded other than ハズレ reaches the hit list.
    const bool hit = grade != QStringLiteral("ハズレ");
    if (hit) {
        QCOMPARE(h.StrGrid->ListCount(), 1);
        // A hit row copies the set's cells and grade and leaves the marker column empty, not the
        // space of the main list. It ends with the set's 1-based position in the main list, here
        // 2.
        const QStringList hitRow = set + QStringList { grade, QString(), QStringLiteral("2") };
        QCOMPARE(h.StrGrid->RowCells(0), hitRow);
        QCOMPARE(h.StrGrid->ListIndex(), 0);
        QVERIFY(h.JumpButton->isEnabled());
        // After confirmation the label shows the selected hit's place, 1 of 1, in the セット数 form.
        QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：1 / 1"));
    } else {
        QCOMPARE(h.StrGrid->ListCount(), 0);
        QVERIFY(!h.JumpButton->isEnabled());
        // With no hit the label keeps the ヒット数 form with 0, and JumpButton stays disabled.
        QCOMPARE(h.CountLabel->Text(), QStringLiteral("ヒット数：0"));
    }
}

void TestMatchForm::gradesWholeList()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Set 0 matches nothing. Set 1 has three main hits plus bonus 02 (6等), set 2 three main hits
    // alone (a loss), set 3 the whole draw (1等) and set 4 four main hits (5等).
    const QList<QStringList> sets = { split("31,32,33,34,35,36,37"), split("01,02,03,05,35,36,37"),
        split("01,03,05,34,35,36,37"), split("01,03,05,07,12,20,30"), split("01,03,05,07,35,36,37") };
    for (const QStringList& s : sets)
        m.StrGrid->AddRow(s);
    HitForm& h = HitForm::instance();
    // Records the count label each time the hit list's selection display starts.
    QStringList labels;
    // Wraps the hit list's Change callback: the lambda records the label and then calls the saved
    // original, so each selection display leaves behind the text it found.
    auto display = h.StrGrid->Change;
    h.StrGrid->Change = [&] {
        labels << h.CountLabel->Text();
        display();
    };

    confirm(drawOf(g));

    // Hits in list order with their positions.
    QCOMPARE(h.StrGrid->ListCount(), 3);
    // Hits keep main-list order and carry positions 2, 4 and 5, the 1-based rows of sets 1, 3 and
    // 4.
    QCOMPARE(h.StrGrid->RowCells(0), QStringList(sets[1] + split("6等,,2")));
    QCOMPARE(h.StrGrid->RowCells(1), QStringList(sets[3] + split("1等,,4")));
    QCOMPARE(h.StrGrid->RowCells(2), QStringList(sets[4] + split("5等,,5")));
    QCOMPARE(h.StrGrid->ListIndex(), 0);
    // The hit window's board presses the numbers of the selected first hit, set 1.
    QCOMPARE(pressed(h.Number), QList<int>({ 1, 2, 3, 5, 35, 36, 37 }));
    // The confirmation writes its own count text, then selects the first hit again, whose display has the last
    // word.
    QVERIFY(labels.contains(QStringLiteral("ヒット数：1/3")));
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：1 / 3"));
    QVERIFY(h.JumpButton->isEnabled());
    // Focus goes to the hit list in the hit window, while the main window keeps its own focus on
    // its list.
    QCOMPARE(h.focusWidget(), static_cast<QWidget*>(h.StrGrid));
    QCOMPARE(m.focusWidget(), static_cast<QWidget*>(m.StrGrid));
    // The main list keeps its selection.
    QCOMPARE(m.StrGrid->ListIndex(), -1);
}

void TestMatchForm::regradeReplacesGrades()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(split("01,03,05,07,12,20"));
    m.StrGrid->AddRow(split("38,39,40,41,42,43"));

    // First draw: row 0 is the exact draw, so it gets 1等 and is the one hit.
    confirm(drawOf(g));
    QCOMPARE(m.StrGrid->Cell(0, 6), QStringLiteral("1等"));
    QCOMPARE(HitForm::instance().StrGrid->ListCount(), 1);

    // The second draw replaces the first: main 38 to 42 and 1, bonus 2. Row 0 now shares only 01
    // and loses with marker 1. Row 1 has five main hits, 38 to 42, without the bonus, so it gets
    // 3等.
    confirm(split("38,39,40,41,42,1,2"));
    QCOMPARE(m.StrGrid->Cell(0, 6), QStringLiteral("ハズレ"));
    QCOMPARE(m.StrGrid->Cell(0, 7), QStringLiteral("1"));
    QCOMPARE(m.StrGrid->Cell(1, 6), QStringLiteral("3等"));
    HitForm& h = HitForm::instance();
    QCOMPARE(h.StrGrid->ListCount(), 1);
    // For zelvo6, column 8 is K + 2, the position column; the single hit is main row 2.
    QCOMPARE(h.StrGrid->Cell(0, 8), QStringLiteral("2"));
    QCOMPARE(h.matchGrid->ListCount(), 1);
    // The draw row shows main numbers ascending and padded, so the typed 1 appears as 01, with the
    // bonus in parentheses. Nothing of the first draw remains.
    QCOMPARE(h.matchGrid->RowCells(0), split("01,38,39,40,41,42,( 02 )"));
}

void TestMatchForm::validConfirmation()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(loserOf(g));

    confirm(drawOf(g));
    matchForm& f = matchForm::instance();
    HitForm& h = HitForm::instance();

    // The sorted, padded main numbers of drawOf(). The dialog fields, by contrast, are rewritten
    // without leading zeros: 1, 3, 5 rather than 01, 03, 05.
    QStringList mainTexts = split("01,03,05,07,12,20,30").mid(0, g.K);
    QStringList bonusTexts = g.B == 2 ? split("02,09") : split("09");
    // The fields show the main numbers ascending, the bonus numbers as typed.
    QCOMPARE(fieldTexts(), split("1,3,5,7,12,20,30").mid(0, g.K) + drawOf(g).mid(g.K));
    // The properties keep the typed order.
    for (int i = 0; i < g.K; ++i)
        QCOMPARE(f.match[size_t(i + 1)], drawOf(g)[i].toInt());
    // Like match[], bonus[] is read from index 1 in typed order, so for zelvo7 match[1] is 30 and
    // bonus[1] is 9.
    for (int i = 0; i < g.B; ++i)
        QCOMPARE(f.bonus[size_t(i + 1)], drawOf(g)[g.K + i].toInt());
    // R_List and B_List are also 1-based with an empty entry in front, but they hold padded texts
    // in ascending order. For zelvo7, B_List is empty, 02, 09, although 9 was typed first.
    QCOMPARE(f.R_List, QStringList { QString() } + mainTexts);
    QCOMPARE(f.B_List, QStringList { QString() } + bonusTexts);
    // Result buttons show the same padded, ascending texts and are enabled once a draw is
    // confirmed.
    QCOMPARE(resultCaptions(), mainTexts + bonusTexts);
    QVERIFY(resultButtonsEnabled(true));

    // The draw row, unselected, and the draw panel built from it.
    QCOMPARE(h.matchGrid->ListCount(), 1);
    // The draw row lists the main texts, then each bonus wrapped as ( 09 ).
    QStringList drawRow = mainTexts;
    for (const QString& b : bonusTexts)
        drawRow << QStringLiteral("( %1 )").arg(b);
    QCOMPARE(h.matchGrid->RowCells(0), drawRow);
    QCOMPARE(h.matchGrid->ListIndex(), -1);
    QList<int> drawn;
    for (const QString& t : mainTexts + bonusTexts)
        drawn << t.toInt();
    // Main and bonus numbers are sorted together to compare with what pressed() reports.
    std::sort(drawn.begin(), drawn.end());
    QCOMPARE(pressed(h.mNumber), drawn);
    for (const QString& b : bonusTexts) {
        // Board buttons are 0-based, so number b sits at b - 1. A bonus number shows ★ with bevel
        // 3 instead of its own text.
        QCOMPARE(h.mNumber(b.toInt() - 1)->Caption(), QStringLiteral("★"));
        QCOMPARE(h.mNumber(b.toInt() - 1)->Bevel, 3);
    }
    // Number 1 is a main number of every draw here: it keeps its text and bevel 0 even though it
    // is pressed.
    QCOMPARE(h.mNumber(0)->Caption(), QStringLiteral("01"));
    QCOMPARE(h.mNumber(0)->Bevel, 0);

    QVERIFY(!f.isVisible());
    QVERIFY(h.isVisible());
    // A valid draw shows no message.
    QVERIFY(platform::seams().messages.isEmpty());

    // Reopening shows the texts written back, the first one selected.
    m.matchButton_Action();
    // The reopened dialog shows the rewritten text 1 and selects it.
    QCOMPARE(fieldTexts().first(), QStringLiteral("1"));
    QCOMPARE(f.matchEdit.front()->selectedText(), QStringLiteral("1"));
}

void TestMatchForm::noHits()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();

    // An empty list first: nothing to grade, the window opens empty.
    confirm(drawOf(g));
    HitForm& h = HitForm::instance();
    QVERIFY(h.isVisible());
    QCOMPARE(h.StrGrid->ListCount(), 0);
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("ヒット数：0"));
    QVERIFY(!h.JumpButton->isEnabled());
    // Result buttons are enabled even though there is no hit.
    QVERIFY(resultButtonsEnabled(true));

    // A list without winner: every row graded, still no hit.
    m.StrGrid->AddRow(loserOf(g));
    confirm(drawOf(g));
    QCOMPARE(m.StrGrid->Cell(0, g.K), QStringLiteral("ハズレ"));
    QCOMPARE(h.StrGrid->ListCount(), 0);
    // With no hit, nothing is selected in the hit list.
    QCOMPARE(h.StrGrid->ListIndex(), -1);
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("ヒット数：0"));
}

void TestMatchForm::hitCountText_data()
{
    // The text the confirmation writes depends on the game: zelvo5 puts spaces around the slash,
    // zelvo7 and zelvo6 do not.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    QTest::newRow("zelvo7") << "zelvo7"
                            << "ヒット数：1/2";
    QTest::newRow("zelvo6") << "zelvo6"
                            << "ヒット数：1/2";
    QTest::newRow("zelvo5") << "zelvo5"
                            << "ヒット数：1 / 2";
}

void TestMatchForm::hitCountText()
{
    QFETCH(QString, program);
    QFETCH(QString, text);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Rows 0 and 2 win and row 1 loses, giving two hits.
    const QStringList winner = split("01,03,05,07,12,20,30").mid(0, g.K);
    m.StrGrid->AddRow(winner);
    m.StrGrid->AddRow(loserOf(g));
    m.StrGrid->AddRow(winner);
    HitForm& h = HitForm::instance();
    // The text the confirmation writes is what the last selection display finds in the label.
    QString seen;
    auto display = h.StrGrid->Change;
    // Each call overwrites seen, so after confirm() it holds the label as the last selection
    // display found it.
    h.StrGrid->Change = [&] {
        seen = h.CountLabel->Text();
        display();
    };
    confirm(drawOf(g));
    QCOMPARE(seen, text);
    // The selection display then replaces that text with the セット数 form for hit 1 of 2.
    QCOMPARE(h.CountLabel->Text(), QStringLiteral("セット数：1 / 2"));
    // The second hit is the third main row, so its position column, K + 2, reads 3.
    QCOMPARE(h.StrGrid->Cell(1, g.K + 2), QStringLiteral("3"));
}

void TestMatchForm::invalid_data()
{
    // typed holds the K + B texts in field order; fields is what each field shows afterwards. Main
    // texts come back ascending, with empty cells and values such as 38 in zelvo7 written as 0 and
    // sorted to the front. Bonus texts keep their place.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("fields"); // as written back

    // Empty texts come back as 0 in every field.
    QTest::newRow("7: all empty") << "zelvo7" << split(",,,,,,,,") << split("0,0,0,0,0,0,0,0,0");
    QTest::newRow("7: main 0") << "zelvo7" << split("30,5,0,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    QTest::newRow("7: main above 37") << "zelvo7" << split("30,5,38,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    // A repeated main number is kept twice after sorting, yet the draw is still turned away with
    // the others.
    QTest::newRow("7: repeated main") << "zelvo7" << split("30,5,12,1,5,20,3,9,2") << split("1,3,5,5,12,20,30,9,2");
    QTest::newRow("7: bonus equals a main")
        << "zelvo7" << split("30,5,12,1,7,20,3,9,12") << split("1,3,5,7,12,20,30,9,12");
    QTest::newRow("7: repeated bonus") << "zelvo7" << split("30,5,12,1,7,20,3,9,9") << split("1,3,5,7,12,20,30,9,9");
    // An out-of-range bonus becomes 0 in place; a repeated bonus or one equal to a main number is
    // written back unchanged.
    QTest::newRow("7: bonus above 37") << "zelvo7" << split("30,5,12,1,7,20,3,9,38") << split("1,3,5,7,12,20,30,9,0");
    QTest::newRow("6: all empty") << "zelvo6" << split(",,,,,,") << split("0,0,0,0,0,0,0");
    QTest::newRow("6: main 0") << "zelvo6" << split("20,5,0,1,7,3,9") << split("0,1,3,5,7,20,9");
    QTest::newRow("6: main above 43") << "zelvo6" << split("20,5,44,1,7,3,9") << split("0,1,3,5,7,20,9");
    QTest::newRow("6: repeated main") << "zelvo6" << split("20,5,5,1,7,3,9") << split("1,3,5,5,7,20,9");
    QTest::newRow("6: bonus equals a main") << "zelvo6" << split("20,5,12,1,7,3,20") << split("1,3,5,7,12,20,20");
    QTest::newRow("5: all empty") << "zelvo5" << split(",,,,,") << split("0,0,0,0,0,0");
    QTest::newRow("5: main 0") << "zelvo5" << split("12,5,0,7,3,9") << split("0,3,5,7,12,9");
    QTest::newRow("5: main above 31") << "zelvo5" << split("12,5,32,7,3,9") << split("0,3,5,7,12,9");
    QTest::newRow("5: repeated main") << "zelvo5" << split("12,5,12,7,3,9") << split("3,5,7,12,12,9");
    QTest::newRow("5: bonus equals a main") << "zelvo5" << split("12,5,1,7,3,12") << split("1,3,5,7,12,12");
    // A bonus of 0 stays 0 in its place.
    QTest::newRow("5: bonus 0") << "zelvo5" << split("12,5,1,7,3,0") << split("1,3,5,7,12,0");
}

void TestMatchForm::invalid()
{
    QFETCH(QString, program);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    QStringList winner = split("01,03,05,07,12,20,30").mid(0, g.K);
    m.StrGrid->AddRow(loserOf(g));
    m.StrGrid->AddRow(winner);
    // Row 1 is selected to show that the rejected draw leaves the selection alone.
    m.StrGrid->setListIndex(1);

    // A graded draw first, so that there is something to clear.
    confirm(drawOf(g));
    HitForm& h = HitForm::instance();
    QCOMPARE(h.StrGrid->ListCount(), 1);
    // Saved to show that the rejected draw does not touch the label.
    const QString label = h.CountLabel->Text();

    // These typed texts are rejected: the fields are rewritten and every draw property is zeroed
    // or emptied.
    confirm(typed);
    matchForm& f = matchForm::instance();
    QCOMPARE(fieldTexts(), fields);
    for (int i = 1; i <= g.K; ++i)
        QCOMPARE(f.match[size_t(i)], 0);
    for (int i = 1; i <= g.B; ++i)
        QCOMPARE(f.bonus[size_t(i)], 0);
    // Both lists keep their size, K + 1 and B + 1 entries, but every entry is empty.
    QCOMPARE(f.R_List, QStringList(g.K + 1, QString()));
    QCOMPARE(f.B_List, QStringList(g.B + 1, QString()));

    // No draw shown: idle captions with the black star, disabled.
    const QStringList idle = split("１,２,３,４,５,６,７").mid(0, g.K) + QStringList(g.B, QStringLiteral("★"));
    // Idle captions are full-width digits on the main buttons and ★ on each bonus button, cut to
    // the game's K and B.
    QCOMPARE(resultCaptions(), idle);
    QVERIFY(resultButtonsEnabled(false));
    // Every set row loses its grade and marker, keeps its numbers and the list its selection.
    for (int r = 0; r < 2; ++r) {
        // Grade and marker become empty strings, not the single space a graded loser gets.
        QCOMPARE(m.StrGrid->Cell(r, g.K), QString());
        QCOMPARE(m.StrGrid->Cell(r, g.K + 1), QString());
    }
    QCOMPARE(m.StrGrid->RowCells(1).mid(0, g.K), winner);
    QCOMPARE(m.StrGrid->ListIndex(), 1);

    // The hit list is emptied and hidden; its draw row holds the zeros, which show nothing.
    QVERIFY(!h.isVisible());
    QVERIFY(!f.isVisible());
    QCOMPARE(h.StrGrid->ListCount(), 0);
    QCOMPARE(h.matchGrid->ListCount(), 1);
    const QStringList zeros = QStringList(g.K, QStringLiteral("0")) + QStringList(g.B, QStringLiteral("( 0 )"));
    // The draw row shows the zeros unpadded, 0 and ( 0 ), unlike the padded texts of a valid draw.
    QCOMPARE(h.matchGrid->RowCells(0), zeros);
    // No board button is pressed and each caption is its own number again, so no ★ remains.
    QVERIFY(pressed(h.mNumber).isEmpty());
    for (HitBoardButton* b : h.mNumber)
        QCOMPARE(b->Caption(), Game::numberText(b->Index() + 1));
    // The label and "GO" keep what the graded draw left.
    QCOMPARE(h.CountLabel->Text(), label);
    QVERIFY(h.JumpButton->isEnabled());
    // A rejected draw shows no message.
    QVERIFY(platform::seams().messages.isEmpty());

    // The result buttons cannot bring the window back.
    QTest::mouseClick(m.resultMain[0], Qt::LeftButton);
    // The result buttons are disabled and Qt delivers no click to a disabled widget, so the hit
    // window stays hidden.
    QVERIFY(!h.isVisible());
}

void TestMatchForm::invalidWithEmptyList()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    // All fields empty and no set rows: the draw is rejected the same way, with idle captions on
    // the 7 main and 2 bonus buttons.
    confirm(split(",,,,,,,,"));
    QCOMPARE(resultCaptions(), split("１,２,３,４,５,６,７,★,★"));
    QVERIFY(resultButtonsEnabled(false));
    QVERIFY(!matchForm::instance().isVisible());
    QVERIFY(!HitForm::instance().isVisible());
    QCOMPARE(Mainform::instance().StrGrid->ListCount(), 0);
}

void TestMatchForm::resultButtonsShowHitList()
{
    const Game& g = zelvo5Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Row 0 is the whole draw (1等) and row 1 four main hits plus bonus 09 (2等), so both rows are
    // hits.
    m.StrGrid->AddRow(split("01,03,05,07,12"));
    m.StrGrid->AddRow(split("01,03,05,07,09"));
    confirm(drawOf(g));
    HitForm& h = HitForm::instance();
    // The second hit is selected and the label saved before the window is closed.
    h.StrGrid->setListIndex(1);
    const QString label = h.CountLabel->Text();

    QTest::mouseClick(h.WindowCloseButton, Qt::LeftButton);
    QVERIFY(!h.isVisible());
    // The last main button and the first bonus button each bring the window back with the same
    // hits, selection and label, so showing it does not rebuild the list.
    for (platform::BevelButton* b : { m.resultMain.back(), m.resultBonus.front() }) {
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(h.isVisible());
        QCOMPARE(h.StrGrid->ListCount(), 2);
        QCOMPARE(h.StrGrid->ListIndex(), 1);
        QCOMPARE(h.CountLabel->Text(), label);
        // Hidden again, so the next button's click starts from a closed window.
        h.Hide();
    }
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot, each
// data-driven one once per row.
QTEST_MAIN(TestMatchForm)
#include "tst_matchform.moc"
