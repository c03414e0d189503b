#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "choice/choiceform.h"
#include "game/constants.h"
#include "game/game.h"
#include "info/infoform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/draw_helpers.h"
#include "support/list_helpers.h"

using namespace zelvo;

namespace {

const QString kNoData = QStringLiteral("データがありません");
const QColor kBlackText = platform::RGBColor(0x000000);
const QColor kGreyText = platform::RGBColor(0x999999);

// K numbers of the game from `first` on, as number texts.
QStringList setFrom(const Game& g, int first)
{
    QStringList set;
    for (int c = 0; c < g.K; ++c)
        set << Game::numberText((first + c - 1) % g.N + 1);
    return set;
}

// A chosen row as the list holds it: the set's cells, then the two empty ones.
QStringList padded(const QStringList& set)
{
    return set + QStringList { QString(), QString() };
}

// Fills the set list through its own load, which offers the choice button.
void loadSetList(test::AppFixture& app, const QList<QStringList>& sets)
{
    app.writeFile(QStringLiteral("sets.txt"), test::listFileText(sets));
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("sets.txt")));
    QTest::mouseClick(Mainform::instance().LoadButton, Qt::LeftButton);
}

// Selects a row of the set list and clicks "チョイス".
void choose(int row)
{
    Mainform& m = Mainform::instance();
    m.StrGrid->setListIndex(row);
    QTest::mouseClick(m.ChoiceButton, Qt::LeftButton);
}

void loadChosen(test::AppFixture& app, const QString& name)
{
    platform::seams().nextFileNames.push_back(name.isEmpty() ? QString() : app.path(name));
    QTest::mouseClick(ChoiceForm::instance().LoadButton, Qt::LeftButton);
}

QList<QStringList> chosenRows()
{
    QList<QStringList> rows;
    for (const QStringList& row : test::rowsOf(*ChoiceForm::instance().StrGrid))
        rows << row;
    return rows;
}

QStringList stripCells()
{
    QStringList cells;
    platform::ListBox* strip = infoForm::instance().choiceGrid;
    for (int c = 0; c < strip->ColumnCount(); ++c)
        cells << strip->Cell(0, c);
    return cells;
}

// The strip as the set `set` (texts at the columns of their numbers) shows it.
QStringList stripOf(const Game& g, const QStringList& set)
{
    QStringList cells(g.N, QStringLiteral(" "));
    for (const QString& text : set)
        cells[text.toInt() - 1] = text;
    return cells;
}

QList<int> numbersOf(const QStringList& set)
{
    QList<int> numbers;
    for (const QString& text : set)
        numbers << text.toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What a user sees of the chosen-list window's state, for "nothing changed" checks.
struct Snapshot {
    QList<QStringList> rows;
    int selected = -1;
    QString count;
    QList<bool> enabled;
    QList<QColor> labels;
    QList<int> pressed;
    bool flag = false;
    QStringList strip;

    static Snapshot take()
    {
        ChoiceForm& c = ChoiceForm::instance();
        Snapshot s;
        s.rows = chosenRows();
        s.selected = c.StrGrid->ListIndex();
        s.count = c.CountLabel->Text();
        for (platform::BevelButton* b : { c.ResetButton, c.EraseButton, c.SaveButton, c.LoadButton })
            s.enabled << b->isEnabled();
        for (platform::StaticText* t : { c.ResetText, c.EraseText, c.SaveText, c.LoadText })
            s.labels << t->TextColor();
        s.pressed = test::pressed(c.Number);
        s.flag = c.color_flag2;
        s.strip = stripCells();
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

// The fill colour of a strip cell's top-left corner as the strip paints it now.
QRgb stripCorner(int column)
{
    platform::ListBox* strip = infoForm::instance().choiceGrid;
    const QRect rect(0, 0, strip->columnWidth(column), 14);
    QImage image(rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    strip->paintCell(&painter, rect, 0, column, false);
    painter.end();
    return image.pixel(3, 3) & 0xFFFFFF;
}

// Every recent-draw field, main and bonus numbers, is black.
bool recentDrawsBlack()
{
    const infoForm& info = infoForm::instance();
    for (const auto* fields : { &info.mainFields, &info.bonusFields })
        for (const auto& row : *fields)
            for (platform::StaticText* field : row)
                if (field->TextColor() != kBlackText)
                    return false;
    return true;
}

void checkEmptyState()
{
    ChoiceForm& c = ChoiceForm::instance();
    QCOMPARE(c.StrGrid->ListCount(), 0);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：0"));
    for (platform::BevelButton* b : { c.ResetButton, c.EraseButton, c.SaveButton })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (platform::StaticText* t : { c.ResetText, c.EraseText, c.SaveText })
        QCOMPARE(t->TextColor(), kGreyText);
    QVERIFY(c.LoadButton->isEnabled());
    QCOMPARE(c.LoadText->TextColor(), kBlackText);
    QVERIFY(test::pressed(c.Number).isEmpty());
    QVERIFY(!c.color_flag2);
    QCOMPARE(stripCells(), QStringList(game().N, QStringLiteral(" ")));
    QVERIFY(recentDrawsBlack());
}

} // namespace

class TestChoiceWindow : public QObject {
    Q_OBJECT

private slots:
    void windowAtStartUp_data();
    void windowAtStartUp();
    void adding_data() { test::addGameRows(); }
    void adding();
    void addingComparesTexts();
    void addingWithNoSetSelected();
    void docking_data();
    void docking();
    void dockingFollowsTheMainWindow();
    void dockingWithoutPlacing();
    void selectionDisplay();
    void selectionDisplayOfAnyText();
    void saveThenLoad_data() { test::addGameRows(); }
    void saveThenLoad();
    void saveFailureChangesNothing();
    void malformedFilesChangeNothing_data();
    void malformedFilesChangeNothing();
    void fileTextsAreKept();
    void cancelledLoad();
    void eraseMiddleThenFirstThenLast();
    void eraseWithNoSelectedRow();
    void reset_data() { test::addGameRows(); }
    void reset();
    void bannerLinks_data() { test::addGameRows(); }
    void bannerLinks();
};

void TestChoiceWindow::windowAtStartUp_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("reset"); // ResetButton; EraseButton 43 lower
    QTest::addColumn<QPoint>("save"); // SaveButton; LoadButton 43 lower
    QTest::addColumn<int>("labelOffset"); // ResetText and EraseText right of their buttons; SaveText, LoadText 2 more
    QTest::addColumn<int>("bannerLeft");
    QTest::addColumn<QPoint>("panel");
    QTest::newRow("zelvo7") << "zelvo7" << QSize(500, 592) << QPoint(295, 13) << QPoint(396, 13) << 45 << 277
                            << QPoint(415, 235);
    QTest::newRow("zelvo6") << "zelvo6" << QSize(500, 592) << QPoint(272, 13) << QPoint(373, 13) << 45 << 254
                            << QPoint(392, 235);
    QTest::newRow("zelvo5") << "zelvo5" << QSize(452, 592) << QPoint(244, 14) << QPoint(345, 14) << 45 << 229
                            << QPoint(361, 236);
}

// Every control at its place in its designer state, the window hidden, nothing chosen.
void TestChoiceWindow::windowAtStartUp()
{
    QFETCH(QString, program);
    QFETCH(QSize, size);
    QFETCH(QPoint, reset);
    QFETCH(QPoint, save);
    QFETCH(int, labelOffset);
    QFETCH(int, bannerLeft);
    QFETCH(QPoint, panel);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    QVERIFY(QFile::copy(qEnvironmentVariable("ZELVO_DATA_DIR") + QStringLiteral("/banner.png"),
        app.path(QStringLiteral("banner.png"))));
    app.start(g);
    ChoiceForm* existing = platform::Window::existing<ChoiceForm>();
    QVERIFY(existing);
    ChoiceForm& c = ChoiceForm::instance();
    QCOMPARE(&c, existing);
    QVERIFY(!c.Visible());
    QCOMPARE(c.objectName(), QStringLiteral("ChoiceForm"));
    QCOMPARE(c.Title(), QStringLiteral("チョイス"));
    QCOMPARE(QSize(c.Width(), c.Height()), size);
    QVERIFY(!c.HasCloseBox());

    const int listWidth = 236 - 25 * (7 - g.K);
    QCOMPARE(c.find<platform::ListBox>(QStringLiteral("StrGrid")), c.StrGrid);
    QCOMPARE(c.StrGrid->geometry(), QRect(20, 20, listWidth, 568));
    QCOMPARE(c.StrGrid->ColumnCount(), g.K + 2);
    for (int col = 0; col < g.K; ++col) {
        QCOMPARE(c.StrGrid->columnWidth(col), 25);
        QCOMPARE(c.StrGrid->Heading(col), QStringLiteral(" %1").arg(col + 1));
    }
    QCOMPARE(c.StrGrid->columnWidth(g.K), 30);
    QCOMPARE(c.StrGrid->columnWidth(g.K + 1), 15);
    QCOMPARE(c.StrGrid->Heading(g.K), QStringLiteral(" "));
    QCOMPARE(c.StrGrid->Heading(g.K + 1), QStringLiteral(" "));
    QCOMPARE(c.StrGrid->ListCount(), 0);
    QVERIFY(c.StrGrid->isEnabled());
    QCOMPARE(c.StrGrid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QCOMPARE(c.CountLabel->geometry(), QRect(20, 5, listWidth, 14));
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：0"));
    QCOMPARE(c.CountLabel->TextAlign(), 2);
    struct Command {
        platform::BevelButton* button;
        platform::StaticText* label;
        QString text;
        QPoint at;
        int labelOffset;
        bool enabled;
    };
    const QPoint below(0, 43);
    const Command commands[] = { { c.ResetButton, c.ResetText, "リセット", reset, labelOffset, false },
        { c.EraseButton, c.EraseText, "イレース", reset + below, labelOffset, false },
        { c.SaveButton, c.SaveText, "セーブ", save, labelOffset + 2, false },
        { c.LoadButton, c.LoadText, "ロード", save + below, labelOffset + 2, true } };
    for (const Command& command : commands) {
        QCOMPARE(command.button->geometry(), QRect(command.at, QSize(40, 40)));
        QCOMPARE(command.button->isEnabled(), command.enabled);
        QCOMPARE(command.button->Caption(), QString());
        QCOMPARE(command.button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(command.label->geometry(), QRect(command.at + QPoint(command.labelOffset, 16), QSize(40, 14)));
        QCOMPARE(command.label->Text(), command.text);
        QCOMPARE(command.label->TextColor(), command.enabled ? kBlackText : kGreyText);
    }

    QCOMPARE(c.afiImage->geometry(), QRect(bannerLeft, 161, 120, 388));
    QVERIFY(c.afiImage->Backdrop());
    QCOMPARE(c.afiImage->Backdrop()->size(), QSize(120, 388));
    QCOMPARE(c.afi2Button->parentWidget(), c.afiImage);
    QCOMPARE(QRect(c.afi2Button->mapTo(c.content(), QPoint(0, 0)), c.afi2Button->size()),
        QRect(bannerLeft + 97, 527, 23, 22));
    QCOMPARE(c.afi2Button->Caption(), QStringLiteral("2"));
    QCOMPARE(c.find<platform::BevelButton>(QStringLiteral("afi2Button")), c.afi2Button);

    // The panel: columns of ten; the first member, the tenth, the eleventh and the last.
    QCOMPARE(c.Number.count(), g.N);
    const QPoint origin = panel;
    QCOMPARE(c.Number(9)->geometry(), QRect(origin + QPoint(0, 234), QSize(16, 24)));
    QCOMPARE(c.Number(10)->geometry(), QRect(origin + QPoint(19, 0), QSize(16, 24)));
    const int last = g.N - 1;
    QCOMPARE(c.Number(last)->geometry().topLeft(), origin + QPoint(19 * (last / 10), 26 * (last % 10)));
    QCOMPARE(c.find<platform::BevelButton>(QStringLiteral("Number"), last), c.Number(last));
    for (int i = 0; i < g.N; ++i) {
        QCOMPARE(c.Number(i)->Caption(), Game::numberText(i + 1));
        QVERIFY(!c.Number(i)->Value());
        QVERIFY(!c.Number(i)->Action);
    }
    QVERIFY(!c.color_flag2);
    QCOMPARE(c.mathGc, (std::array<int, 8> {}));

    // A click on a panel member does nothing.
    QTest::mouseClick(c.Number(3), Qt::LeftButton);
    QVERIFY(!c.Number(3)->Value());
}

// Adding from the set list: the first set selected and shown, then later sets appended with the selection kept, a
// set already chosen refused by text with nothing changed, hidden or shown.
void TestChoiceWindow::adding()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    QStringList last = setFrom(g, 3);
    last.last() = Game::numberText(g.N); // differs from the first set in its last number only
    loadSetList(app, { setFrom(g, 3), setFrom(g, 11), last });
    m.StrGrid->setCell(0, g.K, QStringLiteral("1等")); // grades are not copied
    ChoiceForm& c = ChoiceForm::instance();

    choose(0);
    QCOMPARE(chosenRows(), (QList<QStringList> { padded(setFrom(g, 3)) }));
    QCOMPARE(c.StrGrid->ListIndex(), 0);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 1"));
    for (platform::BevelButton* b : { c.ResetButton, c.EraseButton, c.SaveButton, c.LoadButton })
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    for (platform::StaticText* t : { c.ResetText, c.EraseText, c.SaveText, c.LoadText })
        QCOMPARE(t->TextColor(), kBlackText);
    test::checkDrawer(true);
    QVERIFY(c.color_flag2);
    QCOMPARE(test::pressed(c.Number), numbersOf(setFrom(g, 3)));
    QCOMPARE(stripCells(), stripOf(g, setFrom(g, 3)));
    QCOMPARE(c.mathGc[1], 2);
    QCOMPARE(c.mathGc[size_t(g.K)], g.K + 1);
    // The strip paints the set's marks at once.
    QVERIFY(stripCorner(2) != 0xFFFFFFu);

    choose(1);
    QCOMPARE(c.StrGrid->ListCount(), 2);
    QCOMPARE(c.StrGrid->RowCells(1).mid(0, g.K), setFrom(g, 11));
    QCOMPARE(c.StrGrid->ListIndex(), 0);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 2"));
    QCOMPARE(test::pressed(c.Number), numbersOf(setFrom(g, 3))); // the display still shows row 0

    // Already chosen: refused, nothing changes, a hidden window stays hidden and the drawer stays closed.
    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    QVERIFY(!c.Visible());
    const Snapshot before = Snapshot::take();
    choose(1);
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("既にチョイス") });
    QVERIFY(Snapshot::take() == before);
    test::checkDrawer(false);

    // A set that differs in its last number only is another set; adding shows the window again.
    choose(2);
    QCOMPARE(platform::seams().messages.size(), 1);
    QCOMPARE(c.StrGrid->ListCount(), 3);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 3"));
    test::checkDrawer(true);
}

// The duplicate test compares texts: "7" is not "07", and the same numbers in another order are another set.
void TestChoiceWindow::addingComparesTexts()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    const QStringList padded { "07", "10", "11", "12", "13", "14", "15" };
    QStringList bare = padded;
    bare[0] = QStringLiteral("7");
    const QStringList reordered { "10", "07", "11", "12", "13", "14", "15" };
    loadSetList(app, { padded, bare, reordered, padded });
    for (int row = 0; row < 4; ++row)
        choose(row);
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("既にチョイス") });
    QCOMPARE(ChoiceForm::instance().StrGrid->ListCount(), 3);
    QCOMPARE(ChoiceForm::instance().StrGrid->RowCells(1).mid(0, 7), bare);
}

void TestChoiceWindow::addingWithNoSetSelected()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.StrGrid->AddRow(setFrom(g, 1));
    m.ChoiceButton->setEnabled(true);
    QCOMPARE(m.StrGrid->ListIndex(), -1);
    QTest::mouseClick(m.ChoiceButton, Qt::LeftButton);
    QCOMPARE(ChoiceForm::instance().StrGrid->ListCount(), 0);
    test::checkDrawer(false);
    QVERIFY(platform::seams().messages.isEmpty());
}

void TestChoiceWindow::docking_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("screenFromHalf"); // the screen is twice the main window's left plus this
    QTest::addColumn<bool>("right");
    QTest::newRow("zelvo7 left edge beyond half") << "zelvo7" << -1 << false;
    QTest::newRow("zelvo7 left edge exactly at half") << "zelvo7" << 0 << false;
    QTest::newRow("zelvo7 left edge half a pixel below half") << "zelvo7" << 1 << true;
    QTest::newRow("zelvo7 left edge well below half") << "zelvo7" << 400 << true;
    QTest::newRow("zelvo6 left edge exactly at half") << "zelvo6" << 0 << false;
    QTest::newRow("zelvo6 left edge below half") << "zelvo6" << 1 << true;
}

// The drawer places the window beside the main window where the user moved it: right of it when its left edge lies
// strictly left of half the screen width, else left of it; a second click hides it.
void TestChoiceWindow::docking()
{
    QFETCH(QString, program);
    QFETCH(int, screenFromHalf);
    QFETCH(bool, right);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    ChoiceForm& c = ChoiceForm::instance();
    m.move(600, 90); // as the user drags it
    QCoreApplication::processEvents();
    QCOMPARE(m.pos(), QPoint(600, 90));
    const int mainLeft = m.Left();
    QVERIFY(mainLeft >= 600 && mainLeft < 610);
    platform::seams().screen = QSize(2 * mainLeft + screenFromHalf, 900);

    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    test::checkDrawer(true);
    QCoreApplication::processEvents();
    QCOMPARE(c.Top(), m.Top() + 1);
    QCOMPARE(c.Left(), right ? mainLeft + m.Width() + 10 : mainLeft - 515);

    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    test::checkDrawer(false);
}

// After an add (window shown where it stood), the drawer first closes it, then places it from where the main
// window stands at that moment.
void TestChoiceWindow::dockingFollowsTheMainWindow()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    platform::seams().screen = QSize(1600, 900);
    app.start(g);
    Mainform& m = Mainform::instance();
    ChoiceForm& c = ChoiceForm::instance();
    loadSetList(app, { setFrom(g, 1) });
    const QPoint created(c.Left(), c.Top());
    choose(0);
    QVERIFY(c.Visible());
    QCOMPARE(QPoint(c.Left(), c.Top()), created);

    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    QVERIFY(!c.Visible());
    m.move(100, 50);
    QCoreApplication::processEvents();
    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    QVERIFY(c.Visible());
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(c.Left(), c.Top()), QPoint(m.Left() + 496, m.Top() + 1));

    // Moved to the right half: the next opening puts it on the left.
    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    m.move(1000, 70);
    QCoreApplication::processEvents();
    QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(c.Left(), c.Top()), QPoint(m.Left() - 515, m.Top() + 1));
    platform::seams().screen.reset();
}

// zelvo5 shows and hides the window where it stands, whatever the screen.
void TestChoiceWindow::dockingWithoutPlacing()
{
    test::AppFixture app;
    app.start(zelvo5Game());
    QCoreApplication::processEvents(); // the platform has placed the new windows
    Mainform& m = Mainform::instance();
    ChoiceForm& c = ChoiceForm::instance();
    c.setLeft(300);
    c.setTop(200);
    for (int screenFromHalf : { -1, 0, 1 }) {
        m.move(500, 80);
        QCoreApplication::processEvents();
        platform::seams().screen = QSize(2 * m.Left() + screenFromHalf, 900);
        QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
        test::checkDrawer(true);
        QCoreApplication::processEvents();
        QCOMPARE(QPoint(c.Left(), c.Top()), QPoint(300, 200));
        QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
        test::checkDrawer(false);
    }
}

// The selected chosen set everywhere: count, panel, strip, gap inputs; a click on a row shows it; the marks of the
// previous set go; the display never touches the strip's switch.
void TestChoiceWindow::selectionDisplay()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    const QStringList set { "03", "08", "15", "16", "22", "30", "37" };
    QList<QStringList> sets;
    for (int i = 0; i < 9; ++i)
        sets << setFrom(g, 1 + 3 * i);
    sets << set;
    app.writeFile(QStringLiteral("chosen.txt"), test::listFileText(sets));
    loadChosen(app, QStringLiteral("chosen.txt"));
    ChoiceForm& c = ChoiceForm::instance();
    c.color_flag2 = false;

    c.StrGrid->setListIndex(9);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：10 / 10"));
    QCOMPARE(test::pressed(c.Number), (QList<int> { 3, 8, 15, 16, 22, 30, 37 }));
    QCOMPARE(stripCells(), stripOf(g, set));
    QCOMPARE(c.mathGc, (std::array<int, 8> { 0, 2, 7, 14, 15, 21, 29, 36 }));
    QVERIFY(!c.color_flag2);

    // A click on row 1 shows it, and nothing of row 9 stays.
    c.Show();
    QCoreApplication::processEvents();
    const QRect rowRect = c.StrGrid->visualRect(c.StrGrid->model()->index(1, 0));
    QTest::mouseClick(c.StrGrid->viewport(), Qt::LeftButton, {}, rowRect.center());
    QCOMPARE(c.StrGrid->ListIndex(), 1);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：2 / 10"));
    QCOMPARE(test::pressed(c.Number), numbersOf(setFrom(g, 4)));
    QCOMPARE(stripCells(), stripOf(g, setFrom(g, 4)));
}

// Loaded texts stay as they are. The panel compares texts (zelvo7's last column also "1".."9"), the strip and the
// gap inputs take values; a value outside 1..N lights nothing and writes no strip cell.
void TestChoiceWindow::selectionDisplayOfAnyText()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    app.writeFile(QStringLiteral("odd.txt"), "2\n01,02,03,7,05,06,7\n38,00,abc,,-4, 9,99999999999\n");
    loadChosen(app, QStringLiteral("odd.txt"));
    ChoiceForm& c = ChoiceForm::instance();
    QCOMPARE(c.StrGrid->RowCells(0).mid(0, 7), (QStringList { "01", "02", "03", "7", "05", "06", "7" }));
    // "7" in column 3 lights nothing; in the last column it lights 7. Both go to strip column 6 as "7".
    QCOMPARE(test::pressed(c.Number), (QList<int> { 1, 2, 3, 5, 6, 7 }));
    QCOMPARE(stripCells().at(6), QStringLiteral("7"));
    QCOMPARE(c.mathGc[4], 6);
    QCOMPARE(c.mathGc[7], 6);

    c.StrGrid->setListIndex(1);
    QCOMPARE(test::pressed(c.Number), QList<int> {});
    QStringList strip(g.N, QStringLiteral(" "));
    strip[8] = QStringLiteral(" 9");
    QCOMPARE(stripCells(), strip);
    QCOMPARE(c.mathGc, (std::array<int, 8> { 0, 37, -1, -1, -1, -5, 8, std::numeric_limits<int>::max() }));
    QCOMPARE(infoForm::instance().choiceGrid->ColumnCount(), g.N);
    infoForm::instance().grab(); // the gap colouring paints such values
}

// Save and load through the window's own buttons: the file, then the rows, selection, commands and display of a
// loaded list.
void TestChoiceWindow::saveThenLoad()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    const QList<QStringList> sets { setFrom(g, 5), setFrom(g, 1), setFrom(g, 20) };
    loadSetList(app, sets);
    for (int row = 0; row < 3; ++row)
        choose(row);
    ChoiceForm& c = ChoiceForm::instance();
    c.StrGrid->setListIndex(2);

    platform::seams().dialogDefaultNames.clear();
    platform::seams().dialogFilters.clear();
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("saved.txt")));
    QTest::mouseClick(c.SaveButton, Qt::LeftButton);
    QCOMPARE(platform::seams().dialogDefaultNames, QStringList { g.choiceFile });
    QCOMPARE(platform::seams().dialogDefaultNames.value(0), QStringLiteral("zelvo%1チョイス.txt").arg(g.K));
    QCOMPARE(platform::seams().dialogFilters, QStringList { QStringLiteral("text/plain") });
    QCOMPARE(test::readAll(app.path(QStringLiteral("saved.txt"))), test::listFileText(sets));
    // The save changes nothing of the window.
    QCOMPARE(c.StrGrid->ListIndex(), 2);
    QVERIFY(c.SaveButton->isEnabled());
    QVERIFY(infoForm::instance().isVisible());

    QTest::mouseClick(c.ResetButton, Qt::LeftButton);
    c.color_flag2 = false;
    loadChosen(app, QStringLiteral("saved.txt"));
    QCOMPARE(chosenRows().size(), 3);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(c.StrGrid->RowCells(r), padded(sets.at(r)));
    QCOMPARE(c.StrGrid->ListIndex(), 0);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 3"));
    for (platform::BevelButton* b : { c.ResetButton, c.EraseButton, c.LoadButton })
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QCOMPARE(c.ResetText->TextColor(), kBlackText);
    QCOMPARE(c.EraseText->TextColor(), kBlackText);
    QVERIFY(!c.SaveButton->isEnabled());
    QCOMPARE(c.SaveText->TextColor(), kGreyText);
    QVERIFY(c.color_flag2);
    QCOMPARE(test::pressed(c.Number), numbersOf(sets.at(0)));
    QCOMPARE(stripCells(), stripOf(g, sets.at(0)));
    QVERIFY(infoForm::instance().isVisible());
    QVERIFY(platform::seams().messages.isEmpty());

    // The main list's file loads into the chosen list alike.
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("main.txt")));
    Mainform::instance().SaveButton_Action();
    loadChosen(app, QStringLiteral("main.txt"));
    QCOMPARE(chosenRows(), (QList<QStringList> { padded(sets.at(0)), padded(sets.at(1)), padded(sets.at(2)) }));
}

// A save that cannot be written says so in the set list's words, keeps the file that was there and changes nothing;
// the winning-numbers window comes back.
void TestChoiceWindow::saveFailureChangesNothing()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    loadSetList(app, { setFrom(g, 1), setFrom(g, 9) });
    choose(0);
    choose(1);
    const Snapshot before = Snapshot::take();
    QVERIFY(QDir(app.dir.path()).mkdir(QStringLiteral("folder")));
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("folder")));
    QTest::mouseClick(ChoiceForm::instance().SaveButton, Qt::LeftButton);
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
    QVERIFY(QFileInfo(app.path(QStringLiteral("folder"))).isDir());
    QVERIFY(Snapshot::take() == before);
    QVERIFY(infoForm::instance().isVisible());

    // A cancelled dialog writes nothing and shows the winning-numbers window again too.
    platform::seams().nextFileNames.push_back(QString());
    QTest::mouseClick(ChoiceForm::instance().SaveButton, Qt::LeftButton);
    QCOMPARE(platform::seams().messages.size(), 1);
    QVERIFY(infoForm::instance().isVisible());
    QVERIFY(Snapshot::take() == before);
}

void TestChoiceWindow::malformedFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: no such file
    QTest::addColumn<QString>("message");
    QTest::newRow("count 0") << QByteArray("0\n") << kNoData;
    QTest::newRow("count 00") << QByteArray("00\n01,02,03,04,05,06,07\n") << kNoData;
    QTest::newRow("count with a sign") << QByteArray("-2\n01,02,03,04,05,06,07\n") << kNoData;
    QTest::newRow("count is a word") << QByteArray("abc\n01,02,03,04,05,06,07\n") << kNoData;
    QTest::newRow("fractional count") << QByteArray("1.5\n01,02,03,04,05,06,07\n") << kNoData;
    QTest::newRow("empty count line") << QByteArray("\n01,02,03,04,05,06,07\n") << kNoData;
    QTest::newRow("empty file") << QByteArray("") << kNoData;
    QTest::newRow("count with no set line") << QByteArray("3\n") << kNoData;
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("ファイルを開けませんでした");
}

// A file that brings no set is answered with a message, the winning-numbers window hidden while it shows; the
// chosen list, its commands, its display and the strip's switch stay as they were.
void TestChoiceWindow::malformedFilesChangeNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    loadSetList(app, { setFrom(g, 1), setFrom(g, 9), setFrom(g, 20) });
    for (int row = 0; row < 3; ++row)
        choose(row);
    ChoiceForm& c = ChoiceForm::instance();
    c.StrGrid->setListIndex(2);
    c.color_flag2 = false;
    const Snapshot before = Snapshot::take();
    const std::array<int, 8> inputs = c.mathGc;

    if (!contents.isNull())
        app.writeFile(QStringLiteral("bad.txt"), contents);
    bool infoShownDuringMessage = true;
    platform::seams().onMessage = [&](const QString&) { infoShownDuringMessage = infoForm::instance().isVisible(); };
    loadChosen(app, QStringLiteral("bad.txt"));
    QCOMPARE(platform::seams().messages, QStringList { message });
    QVERIFY(!infoShownDuringMessage);
    QVERIFY(infoForm::instance().isVisible());
    QVERIFY(Snapshot::take() == before);
    QCOMPARE(c.mathGc, inputs);
}

// Files that do bring sets load with their texts unchanged: a count above the lines stops at the end of the file, a
// count below them loads that many, missing fields read "", further fields are ignored, equal lines stay two rows.
void TestChoiceWindow::fileTextsAreKept()
{
    const Game& g = zelvo5Game();
    test::AppFixture app;
    app.start(g);
    ChoiceForm& c = ChoiceForm::instance();
    app.writeFile(QStringLiteral("above.txt"), "9\n01,02,03,04,05\n 6,7,08\n01,02,03,04,05,06,07\n");
    loadChosen(app, QStringLiteral("above.txt"));
    QCOMPARE(chosenRows(),
        (QList<QStringList> { { "01", "02", "03", "04", "05", "", "" }, { " 6", "7", "08", "", "", "", "" },
            { "01", "02", "03", "04", "05", "", "" } }));
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 3"));
    QCOMPARE(test::pressed(c.Number), (QList<int> { 1, 2, 3, 4, 5 }));
    c.StrGrid->setListIndex(1);
    QCOMPARE(test::pressed(c.Number), QList<int> { 8 }); // " 6" and "7" are no number texts of the panel
    QCOMPARE(stripCells().at(5), QStringLiteral(" 6"));
    QCOMPARE(stripCells().at(6), QStringLiteral("7"));
    QCOMPARE(c.mathGc, (std::array<int, 8> { 0, 5, 6, 7, -1, -1, 0, 0 }));

    app.writeFile(QStringLiteral("below.txt"), "1\n10,11,12,13,14\n20,21,22,23,24\n");
    loadChosen(app, QStringLiteral("below.txt"));
    QCOMPARE(c.StrGrid->ListCount(), 1);
    QVERIFY(platform::seams().messages.isEmpty());
}

// A cancelled open dialog keeps the list; on an empty list it releases the panel. Both turn the strip's switch on.
void TestChoiceWindow::cancelledLoad()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    loadSetList(app, { setFrom(g, 1), setFrom(g, 9) });
    choose(0);
    choose(1);
    ChoiceForm& c = ChoiceForm::instance();
    c.color_flag2 = false;
    Snapshot before = Snapshot::take();
    loadChosen(app, QString());
    QVERIFY(c.color_flag2);
    before.flag = true;
    QVERIFY(Snapshot::take() == before);
    QVERIFY(infoForm::instance().isVisible());

    QTest::mouseClick(c.ResetButton, Qt::LeftButton);
    c.Number(4)->setValue(true);
    loadChosen(app, QString());
    QCOMPARE(c.StrGrid->ListCount(), 0);
    QVERIFY(test::pressed(c.Number).isEmpty());
    QVERIFY(!c.ResetButton->isEnabled());
    QVERIFY(!c.SaveButton->isEnabled());
    // The steps of a cancelled load: the switch goes on although the list is empty.
    QVERIFY(c.color_flag2);
    QVERIFY(platform::seams().messages.isEmpty());
}

// Erase takes the selected row; row 0 is then selected and shown, and save is offered again. Erasing the last set
// leaves the empty state.
void TestChoiceWindow::eraseMiddleThenFirstThenLast()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    const QList<QStringList> sets { setFrom(g, 1), setFrom(g, 10), setFrom(g, 20) };
    app.writeFile(QStringLiteral("chosen.txt"), test::listFileText(sets));
    loadChosen(app, QStringLiteral("chosen.txt"));
    ChoiceForm& c = ChoiceForm::instance();
    QVERIFY(!c.SaveButton->isEnabled()); // as after every load
    c.StrGrid->setListIndex(1);

    QTest::mouseClick(c.EraseButton, Qt::LeftButton);
    QCOMPARE(chosenRows(), (QList<QStringList> { padded(sets.at(0)), padded(sets.at(2)) }));
    QCOMPARE(c.StrGrid->ListIndex(), 0);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 2"));
    QVERIFY(c.SaveButton->isEnabled());
    QCOMPARE(c.SaveText->TextColor(), kBlackText);
    QVERIFY(c.ResetButton->isEnabled());
    QVERIFY(c.EraseButton->isEnabled());
    QVERIFY(c.color_flag2);

    // Erasing row 0 shows the set that moved up, not the erased one.
    c.StrGrid->setListIndex(0);
    QTest::mouseClick(c.EraseButton, Qt::LeftButton);
    QCOMPARE(c.StrGrid->ListCount(), 1);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 1"));
    QCOMPARE(test::pressed(c.Number), numbersOf(sets.at(2)));
    QCOMPARE(stripCells(), stripOf(g, sets.at(2)));

    QTest::mouseClick(c.EraseButton, Qt::LeftButton);
    checkEmptyState();
    QCOMPARE(c.StrGrid->ListIndex(), -1);
    // The ball inputs keep the last set, but with the switch off the strip paints none of it.
    QCOMPARE(c.mathGc[1], 19);
    QCOMPARE(stripCorner(19), 0xFFFFFFu);
    QVERIFY(!c.Visible()); // a load does not show the window, nor does an erase
}

// With no row selected the erase removes nothing and goes on as the remaining rows ask.
void TestChoiceWindow::eraseWithNoSelectedRow()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    ChoiceForm& c = ChoiceForm::instance();
    c.addSet(setFrom(g, 1));
    c.addSet(setFrom(g, 7));
    QCOMPARE(c.StrGrid->ListIndex(), -1);
    c.EraseButton_Action();
    QCOMPARE(c.StrGrid->ListCount(), 2);
    QCOMPARE(c.StrGrid->ListIndex(), 0);
    QCOMPARE(c.CountLabel->Text(), QStringLiteral("セット数：1 / 2"));

    // The highlighting, too, marks nothing without a selected row.
    c.StrGrid->DeleteAllRows();
    c.addSet(setFrom(g, 1)); // the numbers of the first recent draw
    for (int ball = 1; ball <= g.K; ++ball)
        c.x_Func(ball);
    QVERIFY(recentDrawsBlack());

    c.StrGrid->DeleteAllRows();
    c.EraseButton_Action();
    checkEmptyState();
}

// Reset: the empty state in every part of both windows, whatever was there; the window stays where it is and the
// drawer as it was.
void TestChoiceWindow::reset()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // Each set's first number is in the history's recent draws, so the fields are marked before the reset.
    loadSetList(app, { setFrom(g, 1), setFrom(g, 2), setFrom(g, 3) });
    for (int row = 0; row < 3; ++row)
        choose(row);
    ChoiceForm& c = ChoiceForm::instance();
    c.StrGrid->setListIndex(1);
    QVERIFY(!recentDrawsBlack());
    const std::array<int, 8> inputs = c.mathGc;
    infoForm::instance().bonusFields[0][0]->setTextColor(0x123456u);

    QTest::mouseClick(c.ResetButton, Qt::LeftButton);
    checkEmptyState();
    QCOMPARE(c.mathGc, inputs);
    QCOMPARE(stripCorner(inputs[1]), 0xFFFFFFu);
    QVERIFY(c.Visible());
    QVERIFY(m.Drawer_flag);
    QCOMPARE(m.StrGrid->ListCount(), 3); // the set list keeps its sets and selection
    QCOMPARE(m.StrGrid->ListIndex(), 2);

    // An empty list resets the same way.
    QTest::mouseClick(c.LoadButton, Qt::LeftButton); // cancelled: the switch turns on
    c.ResetButton_Action();
    checkEmptyState();
    QVERIFY(platform::seams().messages.isEmpty());
}

// The banner and its small button open their own pages, the same in every game.
void TestChoiceWindow::bannerLinks()
{
    QFETCH(QString, program);
    test::AppFixture app;
    app.start(test::gameByName(program));
    ChoiceForm& c = ChoiceForm::instance();
    c.Show();
    QTest::mouseClick(c.afiImage, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(c.afiImage, Qt::LeftButton, {}, QPoint(60, 300));
    QTest::mouseClick(c.afi2Button, Qt::LeftButton);
    const QString shop = QStringLiteral("https://zelvo.example.com/shop/");
    const QString shop2 = QStringLiteral("https://zelvo.example.com/shop2/");
    QCOMPARE(platform::seams().openedUrls, (QStringList { shop, shop, shop2 }));
    QCOMPARE(QString::fromLatin1(constants::kBannerPage), shop);
    QVERIFY(c.afiImage_MouseDown(0, 0) == false);
}

QTEST_MAIN(TestChoiceWindow)
#include "tst_choice_window.moc"
