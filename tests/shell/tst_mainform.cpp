/*
 * Qt Test suite that starts each of the three game programs through a test::AppFixture and checks
 * the main window, the about box, the menu bar, the banner cache and how closing or quitting stops
 * the worker threads. Every test builds its own fixture and calls start() with a Game before
 * reading the singletons Mainform::instance(), AboutForm::instance(), MenuBar1::instance() and
 * Banner. Behaviour outside the program is steered through the shared platform::seams() record:
 * screen size, pointer position, shown messages and opened URLs. Any seam or scheduler setting a
 * test changes is set back at its end so later tests see the defaults. Data-driven tests pair a
 * _data slot that adds rows with a slot that reads them through QFETCH.
 */
#include <QtTest>

#include "game/game.h"
#include "game/layout_shell.h"
#include "history/history_file.h"
#include "info/infoform.h"
#include "shell/aboutform.h"
#include "shell/banner.h"
#include "shell/mainform.h"
#include "shell/menubar.h"
#include "support/app_fixture.h"
#include "support/special_files.h"

using namespace zelvo;

// One slot per behaviour; tests that need several games take the program name from a data row and
// look the Game up with test::gameByName.
class TestMainform : public QObject {
    Q_OBJECT

private slots:
    // Adds one row per game with a "program" column that startState reads back.
    void startState_data() { test::addGameRows(); }

    // Checks the state right after start-up, for every game: window title and size, pop-up lists,
    // grid headings, which commands are enabled, the two number boards, the result buttons and the
    // winning-numbers window.
    void startState()
    {
        QFETCH(QString, program);
        const Game& g = test::gameByName(program);
        // The fixture is declared before start() and outlives every use of the window in this
        // slot.
        test::AppFixture app;
        app.start(g);
        Mainform& m = Mainform::instance();
        QCOMPARE(m.objectName(), QStringLiteral("Mainform"));
        QCOMPARE(m.Title(), program);
        // Width comes from the game's shell layout, while the height is the same 608 for every
        // game.
        QCOMPARE(m.Width(), g.shell->width);
        QCOMPARE(m.Height(), 608);
        // A normal start must not ask to quit; compare missingHistoryFileEndsTheProgram, where it
        // does.
        QVERIFY(!platform::QuitRequested());

        // Counters come from the pop-ups' change handling run by the first selections.
        QCOMPARE(m.GenerateCounter, 49);
        // The jump and choice counter reads 4, yet the choice pop-up's text is "5", so the counter
        // and the shown text are checked separately.
        QCOMPARE(m.JumpChoiceCounter, 4);
        // The count pop-up starts on its first entry of eight; the last entry, index 7, is
        // "10000".
        QCOMPARE(m.CounterPop->ListIndex(), 0);
        QCOMPARE(m.CounterPop->ListCount(), 8);
        QCOMPARE(m.CounterPop->List(7), QStringLiteral("10000"));
        QCOMPARE(m.JumpSelectPop->ListCount(), 5);
        // The fifth entry keeps its trailing space, and the math pop-up's single entry is one
        // space, so both are compared exactly.
        QCOMPARE(m.JumpSelectPop->List(4), QStringLiteral("最大 "));
        QCOMPARE(m.JumpMathPop->ListCount(), 1);
        QCOMPARE(m.JumpMathPop->List(0), QStringLiteral(" "));
        QCOMPARE(m.JumpChoicePop->Text(), QStringLiteral("5"));

        // Headings " 1" .. " K", "結果", " ".
        QCOMPARE(m.StrGrid->ColumnCount(), g.K + 2);
        // Headings are zero-based: for K = 7, Heading(6) is " 7", Heading(7) is the result column
        // and Heading(8) is the blank last column, so ColumnCount is K + 2 = 9.
        QCOMPARE(m.StrGrid->Heading(0), QStringLiteral(" 1"));
        QCOMPARE(m.StrGrid->Heading(g.K - 1), QStringLiteral(" %1").arg(g.K));
        QCOMPARE(m.StrGrid->Heading(g.K), QStringLiteral("結果"));
        QCOMPARE(m.StrGrid->Heading(g.K + 1), QStringLiteral(" "));
        // No rows exist before a first generation, and ListIndex -1 means nothing is selected.
        QCOMPARE(m.StrGrid->ListCount(), 0);
        QCOMPARE(m.StrGrid->ListIndex(), -1);

        // Enabled states and label colours.
        const QList<QPair<platform::BevelButton*, platform::StaticText*>> commands
            = { { m.SetButton, m.SetText }, { m.ResetButton, m.ResetText }, { m.ChoiceButton, m.ChoiceText },
                  { m.matchButton, m.matchText }, { m.SaveButton, m.SaveText }, { m.LoadButton, m.LoadText },
                  { m.JumpButton, m.JumpText }, { m.JumpChoiceButton, m.JumpChoiceText } };
        // Only Set and Load start enabled, and each label's colour follows its button: black
        // 0x000000 when enabled, grey 0x999999 when not.
        for (const auto& [button, text] : commands) {
            const bool enabled = button == m.SetButton || button == m.LoadButton;
            QCOMPARE(button->isEnabled(), enabled);
            QCOMPARE(text->TextColor(), platform::RGBColor(enabled ? 0x000000 : 0x999999));
        }
        QCOMPARE(m.SetText->Text(), QStringLiteral("セット"));
        // The label is compared as stored, with the ampersand doubled.
        QCOMPARE(m.JumpChoiceText->Text(), QStringLiteral("ジャンプ&&チョイス"));
        QVERIFY(m.DrawerButton->isEnabled());
        QVERIFY(m.CounterPop->isEnabled());
        QVERIFY(m.old5Check->isEnabled());
        QVERIFY(!m.JumpSelectPop->isEnabled());
        QVERIFY(!m.ShiftCheck->isEnabled());
        // The check box caption shows the game's pool size as a number.
        QCOMPARE(m.check25->Caption(), QString::number(g.poolSize));
        QVERIFY(!m.SettingLabel->Visible());
        QVERIFY(!m.SetProgress->Visible());
        QVERIFY(!m.SetBar->Visible());
        QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：0"));
        QCOMPARE(m.TimerLabel->Text(), QStringLiteral("処理時間：00：00：00"));
        // A game may override the count label's width at open; a zero override falls back to the
        // layout's CountLabel width.
        QCOMPARE(m.CountLabel->Width(), g.countLabelWidthOnOpen ? g.countLabelWidthOnOpen : g.shell->CountLabel.width);

        // Boards: N members each; the number board in columns of ten, the scratch board out of sight.
        QCOMPARE(m.Number.count(), g.N);
        QCOMPARE(m.SelectNumberButton.count(), g.N);
        // Captions are zero-padded to two digits, and the last one comes from Game::numberText so
        // it holds for any N.
        QCOMPARE(m.Number(0)->Caption(), QStringLiteral("01"));
        QCOMPARE(m.Number(g.N - 1)->Caption(), Game::numberText(g.N));
        QCOMPARE(m.Number(0)->pos(), QPoint(g.shell->numberX, g.shell->numberY));
        // The board fills columns of ten: member 13 is column 13 / 10 = 1 and row 13 % 10 = 3, so
        // it sits 19 px right and 26 × 3 = 78 px below member 0.
        QCOMPARE(m.Number(13)->pos(), QPoint(g.shell->numberX + 19, g.shell->numberY + 26 * 3));
        QCOMPARE(m.Number(0)->size(), QSize(16, 24));
        // The scratch board lies at the same fixed place in every game, and each of its members
        // sits at or beyond the window's width, which keeps it out of sight.
        QCOMPARE(m.SelectNumberButton(8)->pos(), QPoint(522, 71));
        for (platform::BevelButton* b : m.SelectNumberButton) {
            QVERIFY(!b->isEnabled());
            QVERIFY(b->x() >= m.Width());
        }
        // All members of a control array share the object name "Number"; findChild finds one of
        // them, while control(name, index) picks the member by index.
        QCOMPARE(m.findChild<platform::BevelButton*>(QStringLiteral("Number")) != nullptr, true);
        QCOMPARE(m.control(QStringLiteral("Number"), g.N - 1), m.Number(g.N - 1));

        // Result buttons: pressed, disabled, full-width digits and white stars.
        QCOMPARE(int(m.resultMain.size()), g.K);
        // Bonus buttons number B per game, next to K main buttons.
        QCOMPARE(int(m.resultBonus.size()), g.B);
        // Main captions use full-width digits.
        QCOMPARE(m.resultMain[0]->Caption(), QStringLiteral("１"));
        QCOMPARE(m.resultMain[0]->objectName(), QStringLiteral("match1Button"));
        QCOMPARE(m.resultBonus[0]->Caption(), QStringLiteral("☆"));
        // The bonus naming depends on B: with two bonus buttons the first is "bonus1Button", with
        // one it is "bonusButton".
        QCOMPARE(m.resultBonus[0]->objectName(), QString::fromLatin1(g.B == 2 ? "bonus1Button" : "bonusButton"));
        for (platform::BevelButton* b : m.resultMain) {
            // Value() true is the pressed state, which is combined here with disabled so the
            // buttons only show results.
            QVERIFY(b->Value());
            QVERIFY(!b->isEnabled());
        }

        // The geometry table places the command buttons.
        QCOMPARE(m.SetButton->geometry(), QRect(g.shell->SetButton.left, g.shell->SetButton.top, 40, 40));
        // Only the drawer button's top-left is taken from the table; its size is not checked.
        QCOMPARE(m.DrawerButton->geometry().topLeft(), QPoint(g.shell->DrawerButton.left, g.shell->DrawerButton.top));

        // The winning-numbers window exists after start-up.
        QVERIFY(platform::Window::existing<infoForm>() != nullptr);
    }

    // Only a screen exactly 1024 wide moves the window: one pixel less or a wider screen leaves it
    // in place.
    void mainWindowMovesToTheLeftEdgeOnlyOn1024_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("moved");
        QTest::newRow("1024") << 1024 << true;
        QTest::newRow("1023") << 1023 << false;
        QTest::newRow("1280") << 1280 << false;
    }

    void mainWindowMovesToTheLeftEdgeOnlyOn1024()
    {
        QFETCH(int, screenWidth);
        QFETCH(bool, moved);
        test::AppFixture app;
        // The screen seam is set before start() so the start-up code reads the forced size.
        platform::seams().screen = QSize(screenWidth, 768);
        app.start(zelvo7Game());
        // Without a move the window keeps the place the platform gave it, which the program never set.
        QCOMPARE(Mainform::instance().Left() == 0, moved);
        // Restored so later tests get the default screen.
        platform::seams().screen.reset();
    }

    void missingHistoryFileEndsTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("kind");
        // Three kinds for each of three games gives nine rows.
        for (const char* program : { "zelvo7", "zelvo6", "zelvo5" }) {
            QTest::addRow("%s missing", program) << program << "missing";
            // Opening a pipe for reading would wait for a writer for ever: the program would never start.
            QTest::addRow("%s named pipe", program) << program << "fifo";
            // Here the history file holds real text, but the memory budget is too small for it.
            QTest::addRow("%s more draws than the memory budget", program) << program << "budget";
        }
    }

    void missingHistoryFileEndsTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, kind);
        const Game& g = test::gameByName(program);
        test::AppFixture app;
        QString history;
        // placeNoFile prepares the kind of absence named by the row at the history path and
        // returns a non-empty string when that worked.
        QVERIFY(!test::placeNoFile(kind, app.path(g.historyFile)).isEmpty());
        if (kind == QLatin1String("budget")) {
            // For the budget row the history text is real, and the budget allows only three lines'
            // worth of bytes, so the draws it holds do not fit.
            history = test::historyText(g);
            app.memoryBudget = 3 * historyLineBytes(g);
        }
        // For the missing and pipe rows the history string stays empty.
        app.start(g, history);
        // Exactly one message is shown, naming the file by K; for K = 7 the name is "matxh7.txt".
        QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("matxh%1.txtがありません").arg(g.K) });
        QVERIFY(platform::QuitRequested());
        // The program ends with code 0, not an error code.
        QCOMPARE(platform::QuitCode(), 0);
    }

    // Calls run() itself instead of the fixture's start(), to show that the quit requested at
    // start-up makes run() return rather than enter the event loop.
    void runReturnsWithoutTheEventLoopWhenTheHistoryIsMissing()
    {
        test::AppFixture app;
        // Seams are switched on and services reset before the application folder is pointed at the
        // fixture's directory, which holds no history file.
        platform::seams().enabled = true;
        platform::resetServices();
        platform::seams().applicationFolder = app.dir.path();
        // run() would block in the event loop if the quit were lost.
        QCOMPARE(run(zelvo5Game()), 0);
        // The five-number game's file name carries the digit 5.
        QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("matxh5.txtがありません") });
    }

    void aboutBoxIsCentredOnTheMainScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        // The rows fit a 200 × 260 box: (1024 − 200) / 2 = 412 and (768 − 260) / 2 = 254; likewise
        // (1920 − 200) / 2 = 860 and (1200 − 260) / 2 = 470.
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(412, 254);
        QTest::newRow("1280x800") << QSize(1280, 800) << QPoint(540, 270);
        QTest::newRow("1440x900") << QSize(1440, 900) << QPoint(620, 320);
        QTest::newRow("1920x1200") << QSize(1920, 1200) << QPoint(860, 470);
    }

    void aboutBoxIsCentredOnTheMainScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        test::AppFixture app;
        app.start(zelvo7Game());
        // Set after start() but before instance(): no about box exists after start-up, so the
        // first instance() builds it and centres it on the screen seen at that moment.
        platform::seams().screen = screen;
        AboutForm& about = AboutForm::instance();
        QCOMPARE(QPoint(about.Left(), about.Top()), topLeft);
        QCOMPARE(about.Title(), QStringLiteral("Zelvoについて..."));
        QCOMPARE(&AboutForm::instance(), &about); // a second use finds the same box
        // Restored so later tests get the default screen.
        platform::seams().screen.reset();
    }

    void aboutBoxLinkOnlyWhereTheGameHasIt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("urls");
        QTest::addColumn<QString>("version");
        // Only zelvo7 has a link, so clicking every button records one opened URL there and none
        // in the other games.
        QTest::newRow("zelvo7") << "zelvo7" << 1 << "バージョン oo.ooooooo";
        QTest::newRow("zelvo6") << "zelvo6" << 0 << "バージョン o.oooooo";
        QTest::newRow("zelvo5") << "zelvo5" << 0 << "バージョン o.ooooo";
    }

    void aboutBoxLinkOnlyWhereTheGameHasIt()
    {
        QFETCH(QString, program);
        QFETCH(int, urls);
        QFETCH(QString, version);
        const Game& g = test::gameByName(program);
        test::AppFixture app;
        app.start(g);
        AboutForm& about = AboutForm::instance();
        about.Show();
        QCOMPARE(about.find<platform::StaticText>(QStringLiteral("ver"))->Text(), version);
        // Every button of the box is clicked; the count check below shows these are the K + B
        // balls, so in zelvo7 one ball opens the link.
        for (auto* b : about.content()->findChildren<platform::BevelButton*>())
            QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(platform::seams().openedUrls.size(), urls);
        // For zelvo7 that is 7 + 2 = 9 buttons.
        QCOMPARE(about.content()->findChildren<platform::BevelButton*>().size(), g.K + g.B);
    }

    void aboutMenuRebuildsAClosedBox()
    {
        test::AppFixture app;
        app.start(zelvo6Game());
        AboutForm* first = &AboutForm::instance();
        // Close() alone leaves the object alive until events are processed, so processEvents()
        // runs the pending deletion before existing() is asked.
        first->Close();
        QCoreApplication::processEvents();
        QCOMPARE(platform::Window::existing<AboutForm>(), nullptr);
        // The menu handler must build a fresh box rather than reuse the deleted one.
        Mainform::instance()._aboutMenu_Action();
        QVERIFY(platform::Window::existing<AboutForm>() != nullptr);
    }

    // Each row gives a pressed count, an optional member pressed beforehand, a pointer in the
    // content's coordinates, the member expected to flip and the count after the click.
    void picker_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("preset"); // a member pressed beforehand, or -1
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("member"); // the member that changes, or -1
        QTest::addColumn<int>("countAfter");
        // Pointer (200, 410) hits member 0, while the left bound 195 and row tops at or above 404
        // hit nothing.
        QTest::newRow("first cell") << "zelvo7" << 0 << -1 << QPoint(200, 410) << 0 << 1;
        QTest::newRow("on the left bound") << "zelvo7" << 0 << -1 << QPoint(195, 410) << -1 << 0;
        QTest::newRow("second column starts at 211") << "zelvo7" << 0 << -1 << QPoint(211, 410) << 1 << 1;
        QTest::newRow("above the grid") << "zelvo7" << 0 << -1 << QPoint(200, 404) << -1 << 0;
        QTest::newRow("below the grid") << "zelvo7" << 0 << -1 << QPoint(200, 485) << -1 << 0;
        // One row down at y 421 lands on member 8, so a row holds eight members.
        QTest::newRow("second row") << "zelvo7" << 0 << -1 << QPoint(200, 421) << 8 << 1;
        QTest::newRow("wide eighth cell") << "zelvo7" << 0 << -1 << QPoint(325, 410) << 7 << 1;
        QTest::newRow("ninth column") << "zelvo7" << 0 << -1 << QPoint(325, 430) << 16 << 1;
        QTest::newRow("no ninth column in the last row") << "zelvo7" << 0 << -1 << QPoint(325, 475) << -1 << 0;
        QTest::newRow("no member 37 in zelvo7") << "zelvo7" << 0 << -1 << QPoint(230, 475) << -1 << 0;
        // The same point that hits nothing in zelvo7 reaches member 37 in zelvo6, which has more
        // members.
        QTest::newRow("member 37 in zelvo6") << "zelvo6" << 0 << -1 << QPoint(230, 475) << 37 << 1;
        QTest::newRow("member 42 in zelvo6") << "zelvo6" << 0 << -1 << QPoint(310, 475) << 42 << 1;
        // Releasing a pressed member lowers the count: 3 becomes 2.
        QTest::newRow("release at count 3") << "zelvo7" << 3 << 0 << QPoint(200, 410) << 0 << 2;
        // At a count of six a press is refused and the count stays 6.
        QTest::newRow("sixth is the limit") << "zelvo7" << 6 << -1 << QPoint(200, 410) << -1 << 6;
        // Releasing still works at the limit: 6 becomes 5.
        QTest::newRow("release at the limit") << "zelvo7" << 6 << 0 << QPoint(200, 410) << 0 << 5;
        // With the count at 0 the pressed member is not released and the count stays 0.
        QTest::newRow("count 0 keeps a pressed member") << "zelvo7" << 0 << 0 << QPoint(200, 410) << -1 << 0;
    }

    // Sets the pressed count directly, clicks through member 0's handler with the pointer seam
    // set, and checks that only the expected member flipped and the count moved as the row says.
    void picker()
    {
        QFETCH(QString, program);
        QFETCH(int, count);
        QFETCH(int, preset);
        QFETCH(QPoint, pointer);
        QFETCH(int, member);
        QFETCH(int, countAfter);
        test::AppFixture app;
        app.start(test::gameByName(program));
        Mainform& m = Mainform::instance();
        // The count is set on its own and need not match how many buttons are really pressed.
        m.SelectNumber_Flag = count;
        if (preset >= 0)
            m.SelectNumberButton(preset)->setValue(true);
        // The states before the click are kept so that each member can be compared with its own
        // earlier state.
        QList<bool> before;
        for (auto* b : m.SelectNumberButton)
            before << b->Value();
        // Positions are mapped from the content widget to global coordinates because the seam
        // holds a screen position.
        platform::seams().mouse = m.content()->mapToGlobal(pointer);
        // The handler decides which member the pointer is over, so member 0's Action serves any
        // member.
        m.SelectNumberButton(0)->Action();
        // Reset so the pointer seam does not leak into later tests.
        platform::seams().mouse.reset();
        QCOMPARE(m.SelectNumber_Flag, countAfter);
        // Only the hit member flips; every other member keeps its earlier state.
        for (int i = 0; i < m.SelectNumberButton.count(); ++i)
            QCOMPARE(m.SelectNumberButton(i)->Value(), i == member ? !before[i] : before[i]);
    }

    void noPickerInTheFiveNumberGame()
    {
        test::AppFixture app;
        app.start(zelvo5Game());
        // In zelvo5 the scratch board has no click handler attached.
        QVERIFY(!Mainform::instance().SelectNumberButton(0)->Action);
    }

    void resultButtons_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("textSize");
        // Each row is a program, a button name, its top-left and its font pixel size; every button
        // is 30 × 22.
        const struct {
            const char* program;
            const char* name;
            int left, top, size;
        } rows[] = {
            { "zelvo7", "match1Button", 327, 523, 10 },
            { "zelvo7", "match2Button", 357, 510, 9 },
            { "zelvo7", "match3Button", 387, 523, 10 },
            { "zelvo7", "match4Button", 387, 554, 10 },
            { "zelvo7", "match5Button", 357, 566, 10 },
            { "zelvo7", "match6Button", 327, 555, 10 },
            { "zelvo7", "match7Button", 298, 538, 10 },
            { "zelvo7", "bonus1Button", 357, 538, 10 },
            { "zelvo7", "bonus2Button", 416, 538, 10 },
            { "zelvo6", "match1Button", 307, 523, 10 },
            { "zelvo6", "match2Button", 337, 510, 9 },
            { "zelvo6", "match3Button", 367, 523, 10 },
            { "zelvo6", "match4Button", 367, 555, 10 },
            { "zelvo6", "match5Button", 337, 566, 10 },
            { "zelvo6", "match6Button", 307, 555, 10 },
            { "zelvo6", "bonusButton", 337, 538, 10 },
            { "zelvo5", "match1Button", 276, 523, 10 },
            { "zelvo5", "match2Button", 306, 510, 10 },
            { "zelvo5", "match3Button", 336, 523, 10 },
            { "zelvo5", "match4Button", 331, 558, 10 },
            { "zelvo5", "match5Button", 281, 558, 10 },
            { "zelvo5", "bonusButton", 306, 538, 10 },
        };
        // Row names join program and button, for example "zelvo7 match1Button".
        for (const auto& r : rows)
            QTest::addRow("%s %s", r.program, r.name)
                << QString::fromLatin1(r.program) << QString::fromLatin1(r.name) << QPoint(r.left, r.top) << r.size;
    }

    // Each named result button must sit at its table place, use the table's text size, and be
    // pressed and disabled.
    void resultButtons()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(int, textSize);
        test::AppFixture app;
        app.start(test::gameByName(program));
        auto* b = Mainform::instance().find<platform::BevelButton>(name);
        QVERIFY(b);
        QCOMPARE(b->geometry(), QRect(topLeft, QSize(30, 22)));
        // The second ball uses 9-pixel text in zelvo7 and zelvo6 and 10 pixels everywhere else.
        QCOMPARE(b->font().pixelSize(), textSize);
        QVERIFY(b->Value());
        QVERIFY(!b->isEnabled());
    }

    // Where two controls overlap, the one created later lies on top.
    void overlappingControlsStackInCreationOrder_data()
    {
        // Each row names a lower and an upper control that overlap in the given game.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("above");
        // The busy label lies over the top edges of two buttons: it is drawn above them, and clicks pass through.
        QTest::newRow("busy label over generate") << "zelvo7"
                                                  << "SetButton"
                                                  << "SettingLabel";
        QTest::newRow("busy label over matching") << "zelvo7"
                                                  << "matchButton"
                                                  << "SettingLabel";
        QTest::newRow("wheel over generate") << "zelvo7"
                                             << "SetButton"
                                             << "SetProgress";
        QTest::newRow("jump label over jump") << "zelvo6"
                                              << "JumpButton"
                                              << "JumpSelectText";
        QTest::newRow("shift over jump & choice") << "zelvo5"
                                                  << "JumpChoiceButton"
                                                  << "ShiftCheck";
        QTest::newRow("shift over count label") << "zelvo5"
                                                << "JumpChoiceSelectText"
                                                << "ShiftCheck";
        QTest::newRow("match7 over match1") << "zelvo7"
                                            << "match1Button"
                                            << "match7Button";
        QTest::newRow("match7 over match6") << "zelvo7"
                                            << "match6Button"
                                            << "match7Button";
        QTest::newRow("bonus2 over match3") << "zelvo7"
                                            << "match3Button"
                                            << "bonus2Button";
        QTest::newRow("bonus2 over match4") << "zelvo7"
                                            << "match4Button"
                                            << "bonus2Button";
        QTest::newRow("star over match4") << "zelvo5"
                                          << "match4Button"
                                          << "bonusButton";
        QTest::newRow("star over match5") << "zelvo5"
                                          << "match5Button"
                                          << "bonusButton";
    }

    // Checks that the pair overlaps and that the upper control comes later among the content's
    // children; the busy label must also let mouse events through.
    void overlappingControlsStackInCreationOrder()
    {
        QFETCH(QString, program);
        QFETCH(QString, below);
        QFETCH(QString, above);
        test::AppFixture app;
        app.start(test::gameByName(program));
        Mainform& m = Mainform::instance();
        QWidget* lower = m.control(below);
        QWidget* upper = m.control(above);
        QVERIFY(lower && upper);
        // Without a real overlap the order check would prove nothing.
        QVERIFY(lower->geometry().intersects(upper->geometry()));
        // Qt keeps siblings in creation order and paints later siblings over earlier ones unless
        // they are raised.
        const QObjectList order = m.content()->children();
        QVERIFY(order.indexOf(lower) < order.indexOf(upper));
        // The busy label covers button edges, so it must not take the clicks meant for them.
        if (upper == m.SettingLabel)
            QVERIFY(upper->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // About box balls use the same names as the main window's result buttons but sit at their own
    // places inside the box.
    void aboutBoxBalls_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("caption");
        QTest::newRow("zelvo7 ring top") << "zelvo7"
                                         << "match2Button" << QPoint(85, 24) << "２";
        QTest::newRow("zelvo7 ring lower right") << "zelvo7"
                                                 << "match4Button" << QPoint(115, 69) << "４";
        QTest::newRow("zelvo7 ring bottom") << "zelvo7"
                                            << "match5Button" << QPoint(85, 80) << "５";
        QTest::newRow("zelvo7 seventh ball") << "zelvo7"
                                             << "match7Button" << QPoint(27, 52) << "７";
        QTest::newRow("zelvo7 link star") << "zelvo7"
                                          << "bonus2Button" << QPoint(143, 52) << "☆";
        QTest::newRow("zelvo6 ring lower left") << "zelvo6"
                                                << "match6Button" << QPoint(55, 69) << "６";
        QTest::newRow("zelvo6 centre star") << "zelvo6"
                                            << "bonus1Button" << QPoint(85, 52) << "☆";
        QTest::newRow("zelvo5 ring lower right") << "zelvo5"
                                                 << "match4Button" << QPoint(111, 71) << "４";
        QTest::newRow("zelvo5 ring lower left") << "zelvo5"
                                                << "match5Button" << QPoint(59, 71) << "５";
        QTest::newRow("zelvo5 centre star") << "zelvo5"
                                            << "bonus1Button" << QPoint(85, 52) << "☆";
    }

    // Each ball must sit at its place with its caption, unpressed and enabled, unlike the pressed
    // and disabled result buttons of the main window.
    void aboutBoxBalls()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, caption);
        test::AppFixture app;
        app.start(test::gameByName(program));
        AboutForm& about = AboutForm::instance();
        auto* ball = about.find<platform::BevelButton>(name);
        QVERIFY(ball);
        QCOMPARE(ball->geometry(), QRect(topLeft, QSize(30, 22)));
        QCOMPARE(ball->Caption(), caption);
        QVERIFY(!ball->Value());
        QVERIFY(ball->isEnabled());
        // The three texts span the box.
        QCOMPARE(about.find<platform::StaticText>(QStringLiteral("Qtitle"))->geometry(), QRect(0, 128, 200, 50));
        // The revision text is compared exactly.
        QCOMPARE(about.find<platform::StaticText>(QStringLiteral("rev"))->Text(), QStringLiteral("Rev.5 / 2014"));
    }

    // The bar holds one menu whose items are Quit, then About, and triggering each must reach the
    // main window's handlers.
    void menuBarOffersQuitThenAboutToTheMainWindow()
    {
        test::AppFixture app;
        app.start(zelvo6Game());
        Mainform& m = Mainform::instance();
        platform::MenuItem* bar = MenuBar1::instance().root();
        QCOMPARE(bar->children().size(), 1);
        platform::MenuItem* file = bar->Child(QStringLiteral("FileMenu"));
        QVERIFY(file);
        // Only the start of the menu title is fixed.
        QVERIFY(file->Text.startsWith(QStringLiteral("Zelvo ")));
        QCOMPARE(file->children().size(), 2);
        QCOMPARE(file->children()[0]->Name, QStringLiteral("FileQuit"));
        QCOMPARE(file->children()[0]->Text, QStringLiteral("&Quit"));
        // Quit has the Cmd+Q shortcut; About has none.
        QCOMPARE(file->children()[0]->KeyboardShortcut, QStringLiteral("Cmd+Q"));
        QCOMPARE(file->children()[1]->Name, QStringLiteral("aboutMenu"));
        QCOMPARE(file->children()[1]->Text, QStringLiteral("Zelvoについて..."));
        QVERIFY(file->children()[1]->KeyboardShortcut.isEmpty());

        // The items reach the main window's handlers by their names.
        auto* about = m.menuBarWidget()->findChild<QAction*>(QStringLiteral("aboutMenu"));
        // Actions are found by the item names given in the menu bar.
        auto* quit = m.menuBarWidget()->findChild<QAction*>(QStringLiteral("FileQuit"));
        QVERIFY(about && quit);
        // No about box exists until the About item is triggered, which builds it and shows it.
        QCOMPARE(platform::Window::existing<AboutForm>(), nullptr);
        about->trigger();
        QVERIFY(platform::Window::existing<AboutForm>() != nullptr);
        QVERIFY(platform::Window::existing<AboutForm>()->isVisible());
        QVERIFY(!platform::QuitRequested());
        // Quit requests the end with code 0.
        quit->trigger();
        QVERIFY(platform::QuitRequested());
        QCOMPARE(platform::QuitCode(), 0);
    }

    // Checks the shipped banner image, then the lookup rules of Banner::afi(): a miss is tried
    // again on the next call, a hit is cached and kept after the file goes away, and release()
    // drops the cache.
    void bannerIsShippedReadOnceAndLookedForAgainWhileMissing()
    {
        // The build puts our banner beside every program.
        QCOMPARE(
            QImage(QCoreApplication::applicationDirPath() + QStringLiteral("/banner.png")).size(), QSize(120, 388));

        test::AppFixture app;
        app.start(zelvo7Game());
        // Drops any picture cached by earlier tests so the lookup starts fresh.
        Banner::release();
        QCOMPARE(Banner::afi(), nullptr); // no banner in this program's folder
        QImage picture(120, 388, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(app.path(QStringLiteral("banner.png"))));
        const QPixmap* first = Banner::afi(); // looked for again after a miss
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(120, 388));
        QVERIFY(QFile::remove(app.path(QStringLiteral("banner.png"))));
        QCOMPARE(Banner::afi(), first); // kept: the file is not read again
        // After release() the file is gone, so the next lookup misses.
        Banner::release();
        QCOMPARE(Banner::afi(), nullptr);
    }

    // Gives all four worker threads an endless body, runs them, then closes the window and checks
    // that every thread stops at once, that no body resumes and that no End block runs.
    void closingTheMainWindowEndsEveryThread()
    {
        test::AppFixture app;
        app.start(zelvo7Game());
        Mainform& m = Mainform::instance();
        bool closed = false;
        int resumedAfterClose = 0;
        int endBlocks = 0;
        // Each body yields forever and counts any resumption after the close.
        const auto body = [&]() -> platform::Task {
            for (;;) {
                co_await platform::Yield();
                if (closed)
                    ++resumedAfterClose;
            }
        };
        // The four threads are the generator, the pool generator, the jump thread and the
        // jump-and-choice thread.
        const QList<platform::Thread*> threads = { m.Generate, m.Gen25, m.JumpThread, m.JumpChoiceThread };
        for (platform::Thread* t : threads) {
            t->RunHandler = body;
            // End counts how many end blocks run; stopping by a close must run none.
            t->End = [&] { ++endBlocks; };
        }
        // The scheduler is shared, so its slice set here is restored to kDefaultSliceMs at the
        // end.
        platform::Scheduler::instance().setSliceMs(0);
        for (platform::Thread* t : threads)
            t->Run();
        // Waiting lets the event loop start every body before their running state is checked.
        QTest::qWait(20);
        for (platform::Thread* t : threads)
            QVERIFY(t->IsRunning());
        // Set before the close so that any later resumption is counted.
        closed = true;
        m.Close();
        QVERIFY(platform::QuitRequested());
        QCOMPARE(platform::QuitCode(), 0);
        // Threads are stopped during Close(), before control returns here.
        for (platform::Thread* t : threads)
            QVERIFY(!t->IsRunning());
        QTest::qWait(20);
        QCOMPARE(resumedAfterClose, 0);
        QCOMPARE(endBlocks, 0);
        // Restores the shared slice for later tests.
        platform::Scheduler::instance().setSliceMs(platform::Scheduler::kDefaultSliceMs);
    }

    // A body on the call stack (inside a message box, say) meets the user's close of the main window and then asks
    // for the main window, as the highlighting does: it gets the closing window, no second one is built, and the
    // program still quits.
    void closedMainWindowIsNotBuiltAgainUnderARunningBody()
    {
        test::AppFixture app;
        app.start(zelvo7Game());
        // A QPointer turns null when the window is deleted, which shows when the deletion happens.
        QPointer<Mainform> m = &Mainform::instance();
        // Counts top-level widgets named "Mainform" to prove that no second main window gets
        // built.
        const auto mainWindows = [] {
            int count = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                count += w->objectName() == QLatin1String("Mainform");
            return count;
        };
        bool closed = false;
        bool sameWindow = false;
        int windowsSeen = 0;
        bool resumed = false;
        m->JumpThread->RunHandler = [&]() -> platform::Task {
            // The body closes the window itself while it is on the call stack.
            closed = m->close();
            Mainform& asked = Mainform::instance();
            asked.StrGrid->setListIndex(0); // and uses it
            sameWindow = &asked == m.data();
            windowsSeen = mainWindows();
            co_await platform::Yield();
            resumed = true;
        };
        m->JumpThread->Run();
        // The body runs from the scheduler, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(closed);
        QVERIFY(sameWindow);
        QCOMPARE(windowsSeen, 1);
        QVERIFY(platform::QuitRequested());
        QCOMPARE(platform::QuitCode(), 0);
        QTRY_VERIFY(m.isNull()); // deleted once the body has given way
        QCOMPARE(mainWindows(), 0);
        // The body never comes back from its yield once the window is gone.
        QVERIFY(!resumed);
        // No message box is raised along the way.
        QVERIFY(platform::seams().messages.isEmpty());
    }

    // Like the close test, but ends through the Quit menu handler with only the pool generator
    // thread running.
    void quitMenuEndsEveryThread()
    {
        test::AppFixture app;
        app.start(zelvo7Game());
        Mainform& m = Mainform::instance();
        bool resumed = false;
        m.Gen25->RunHandler = [&]() -> platform::Task {
            for (;;) {
                co_await platform::Yield();
                // Records any resumption after the quit request.
                if (platform::QuitRequested())
                    resumed = true;
            }
        };
        // The shared slice is set for this test and restored at its end.
        platform::Scheduler::instance().setSliceMs(0);
        m.Gen25->Run();
        QTest::qWait(20);
        QVERIFY(m.Gen25->IsRunning());
        // Calls the Quit item's handler directly; the thread must stop before it returns.
        m._FileQuit_Action();
        QVERIFY(platform::QuitRequested());
        QVERIFY(!m.Gen25->IsRunning());
        QTest::qWait(20);
        QVERIFY(!resumed);
        // Restores the shared slice for later tests.
        platform::Scheduler::instance().setSliceMs(platform::Scheduler::kDefaultSliceMs);
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainform)
#include "tst_mainform.moc"
