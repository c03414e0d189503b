/*
 * Tests for infoForm, the window docked beside the main form that shows the history chart, the
 * recent draw fields, the number board and the two gap strips. Each test starts a test::AppFixture
 * for one game, with the fixture's history or with history text it supplies, and then reads the
 * Mainform, infoForm and ChoiceForm singletons. A reload is a click on the update button after the
 * fixture writes the history file. The platform seams record messages, launched files, opened URLs
 * and the memory budget, so the tests check these side effects without real dialogs. Pixel checks
 * paint a single cell into an image through the list's paintCell.
 */
#include <QtTest>

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "choice/choiceform.h"
#include "game/constants.h"
#include "game/game.h"
#include "game/layout_info.h"
#include "history/history_file.h"
#include "info/infoform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/list_helpers.h"
#include "support/process_limits.h"
#include "support/special_files.h"

#include <limits>

using namespace zelvo;

namespace {

// One expected grid cell: the row, the column and the exact text it must hold. Used both for the
// main form's history list and for the chart.
struct Cell {
    int row = 0;
    int column = 0;
    QString text;
};
using Cells = QList<Cell>;
using Elements = QList<QPair<int, QString>>;
using Fields = QList<QPair<QString, QString>>;
using Numbers = QList<int>;
using Colours = QList<QPair<int, quint32>>; // column, colour

// The text the chart and the board show for a bonus number in place of its own number text.
const QString kStar = QStringLiteral("★");

// Repeats `line` `count` times, each copy ending in '\n'. For example, lines("7", 1) gives "7\n",
// and a count of zero or less gives an empty array.
QByteArray lines(const QByteArray& line, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line + '\n';
    return out;
}

// The board shows the numbers of `pressed` pressed and those of `starred` pressed with "★"; all else released with
// its number text.
void checkBoard(const Game& g, const Numbers& pressed, const Numbers& starred)
{
    infoForm& info = infoForm::instance();
    QCOMPARE(info.Number.count(), g.N);
    // Button n-1 shows number n. A starred number must also be pressed, whatever `pressed` says,
    // and a number in neither list must be released.
    for (int n = 1; n <= g.N; ++n) {
        platform::BevelButton* b = info.Number(n - 1);
        const bool star = starred.contains(n);
        // The failure message carries the number, so a wrong button is named in the test output.
        QVERIFY2(b->Caption() == (star ? kStar : Game::numberText(n)), qPrintable(QString::number(n)));
        QVERIFY2(b->Value() == (star || pressed.contains(n)), qPrintable(QString::number(n)));
    }
}

// Counts the paint events of a widget and the region they covered.
class PaintSpy : public QObject {
public:
    // Counting starts only at construction, so callers process pending events first if earlier
    // paints must not count.
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The region is the union over all paints, so a whole-strip repaint can be checked even
        // when it arrives as several events.
        if (e->type() == QEvent::Paint) {
            ++paints;
            region += static_cast<QPaintEvent*>(e)->region();
        }
        // Returning false lets the paint reach the widget, so the spy watches without changing
        // what is drawn.
        return false;
    }
};

// Rows reach the view in batches; their height is known before that.
int rowHeight(platform::ListBox* list)
{
    return list->verticalHeader()->defaultSectionSize();
}

// The colour a strip shows at a point of one cell, painted as the list paints it.
QRgb paintedPixel(platform::ListBox* strip, int column, QPoint at)
{
    // The cell is drawn at the origin of an image of its own size; only row 0 is painted, which is
    // the single row each strip has.
    const QRect rect(0, 0, strip->columnWidth(column), rowHeight(strip));
    QImage image(rect.size(), QImage::Format_RGB32);
    // The black fill makes any pixel the cell does not paint read as 0, never as a background
    // colour.
    image.fill(Qt::black);
    QPainter painter(&image);
    strip->paintCell(&painter, rect, 0, column, false);
    painter.end();
    // Masking off the alpha byte lets the result compare directly with plain RGB values such as
    // 0xEDF3FE.
    return image.pixel(at) & 0xFFFFFF;
}

} // namespace

// Registers Cell so that QTest columns of type Cells (QList<Cell>) can carry it.
Q_DECLARE_METATYPE(Cell)

class TestInfoForm : public QObject {
    Q_OBJECT

private slots:
    void windowAndControls_data();
    void windowAndControls();
    void load_data();
    void load();
    void reloadShowsTheEditedFile();
    void reloadKeepsEverythingWhenTheFileCannotBeRead_data();
    void reloadKeepsEverythingWhenTheFileCannotBeRead();
    void reloadSetsTheButtons();
    // The rows come from test::addGameRows(), which must supply the `program` column the test
    // fetches.
    void reloadTakesNoMoreMemoryThanCounted_data() { test::addGameRows(); }
    void reloadTakesNoMoreMemoryThanCounted();
    void reloadLeavesARunningGenerationsButtons();
    void buttonsOpenTheFileAndTheResultsPage_data();
    void buttonsOpenTheFileAndTheResultsPage();
    void closeRequestsAreIgnored();
    void chartStripes();
    void cellBorders_data();
    void cellBorders();
    void gapColouring_data();
    void gapColouring();
    void stripsRepaintWhenTheirInputsChange();
    void longFieldsAreShownAndKeptWhole_data();
    void longFieldsAreShownAndKeptWhole();
};

void TestInfoForm::windowAndControls_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("lastNumber");
    QTest::addColumn<int>("staticTexts");
    QTest::addColumn<bool>("separator2");
    QTest::addColumn<int>("chartHeight");
    QTest::addColumn<QSize>("choiceSize");
    // Per game: the window size, the top-left of the last number button, the count of static
    // texts, whether Separator2 exists, the chart height and the size of the choice window.
    QTest::newRow("zelvo7") << "zelvo7" << QSize(625, 547) << QPoint(594, 193) << 74 << true << 100 << QSize(500, 592);
    QTest::newRow("zelvo6") << "zelvo6" << QSize(724, 517) << QPoint(613, 89) << 52 << true << 86 << QSize(500, 592);
    // Only zelvo5 has no Separator2, and its choice window is narrower than the other two.
    QTest::newRow("zelvo5") << "zelvo5" << QSize(534, 493) << QPoint(499, 37) << 39 << false << 72 << QSize(452, 592);
}

void TestInfoForm::windowAndControls()
{
    QFETCH(QString, program);
    QFETCH(QSize, size);
    QFETCH(QPoint, lastNumber);
    QFETCH(int, staticTexts);
    QFETCH(bool, separator2);
    QFETCH(int, chartHeight);
    QFETCH(QSize, choiceSize);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);

    const Mainform& main = Mainform::instance();
    infoForm& info = infoForm::instance();
    // instance() must hand back the same object on every call.
    QCOMPARE(&infoForm::instance(), &info);
    QCOMPARE(info.objectName(), QStringLiteral("infoForm"));
    QCOMPARE(info.Title(), QStringLiteral("当選番号"));
    QCOMPARE(QSize(info.Width(), info.Height()), size);
    QVERIFY(!info.HasCloseBox());
    QVERIFY(info.Visible());
    // Docked to the right of the main window, at its top.
    QCOMPARE(info.Left(), main.Left() + main.Width() + 1);
    QCOMPARE(info.Top(), main.Top());

    QCOMPARE(info.content()->findChildren<platform::StaticText*>().size(), staticTexts);
    QCOMPARE(info.find<platform::Separator>(QStringLiteral("Separator2")) != nullptr, separator2);
    // 0xFF10 is FULLWIDTH DIGIT ZERO, so 0xFF10 + D is the full-width digit of D; with D = 7 this
    // gives U+FF17. The sum is a single digit only while D stays between 0 and 9.
    QCOMPARE(info.find<platform::StaticText>(QStringLiteral("aLabel"))->Text(),
        g.gameName + QStringLiteral("過去") + QChar(char16_t(0xFF10 + g.D)) + QStringLiteral("："));
    // aLabel carries D while the last row label carries one, so the labels count down from D.
    QCOMPARE(info.rowLabels.back()->Text(), g.gameName + QStringLiteral("過去１："));
    QCOMPARE(info.find<platform::StaticText>(QStringLiteral("e_Text1"))->geometry(), QRect(121, 211, 30, 30));
    // Exactly one of these bonus field names exists, chosen by B: a_Textb1 only when B is 2, and
    // a_Textb only when B is 1.
    QCOMPARE(info.recentField(QStringLiteral("a_Textb1")) != nullptr, g.B == 2);
    QCOMPARE(info.recentField(QStringLiteral("a_Textb")) != nullptr, g.B == 1);
    const QString lastBonus = g.B == 2 ? QStringLiteral("g_Textb2") : QStringLiteral("a_Textb");
    // bonusLefts is indexed by B - 1, so it needs an entry for each bonus count a game can have.
    QCOMPARE(info.recentField(lastBonus)->geometry().left(), g.info->bonusLefts[size_t(g.B - 1)]);

    // Number board: columns of ten, no member N.
    QCOMPARE(info.control(QStringLiteral("Number"), 0)->geometry(), QRect(g.info->numberLeft, 37, 16, 24));
    QCOMPARE(info.control(QStringLiteral("Number"), g.N - 1)->geometry().topLeft(), lastNumber);
    // control() returns nullptr for an index past the last button instead of failing.
    QCOMPARE(info.control(QStringLiteral("Number"), g.N), nullptr);

    // Chart and strips after Open: D blank rows, one blank row each, the chart shortened.
    QCOMPARE(info.StrGrid->Height(), chartHeight);
    // One 18-pixel column, 16 pixels for each further column, plus 2: for N = 37 this is 2 + 18 +
    // 576 = 596.
    QCOMPARE(info.StrGrid->Width(), 2 + 18 + 16 * (g.N - 1));
    QCOMPARE(info.StrGrid->ColumnCount(), g.N);
    QCOMPARE(info.StrGrid->ListCount(), g.D);
    for (platform::ListBox* strip : { info.mainGrid, info.choiceGrid }) {
        QCOMPARE(strip->ListCount(), 1);
        // Both strips are disabled and start with a single blank row of " " cells.
        QVERIFY(!strip->isEnabled());
        for (int c = 0; c < g.N; ++c)
            QCOMPARE(strip->Cell(0, c), QStringLiteral(" "));
        // Every row fits: the chart and the strips never scroll.
        QVERIFY(rowHeight(strip) >= 12 && rowHeight(strip) <= strip->Height() - 2 * strip->frameWidth());
    }
    // The D rows fit inside the frame. The next check leaves fewer than D spare pixels, so one
    // more pixel per row would no longer fit: the row height is the largest that fits.
    QVERIFY(rowHeight(info.StrGrid) * g.D <= info.StrGrid->Height() - 2 * info.StrGrid->frameWidth());
    QVERIFY(rowHeight(info.StrGrid) * g.D > info.StrGrid->Height() - 2 * info.StrGrid->frameWidth() - g.D);

    // The chosen-list window exists, hidden.
    ChoiceForm* choice = platform::Window::existing<ChoiceForm>();
    // The choice window already exists after start-up even though it is hidden, and its colour
    // flag starts off.
    QVERIFY(choice);
    QVERIFY(!choice->Visible());
    QCOMPARE(choice->Title(), QStringLiteral("チョイス"));
    QCOMPARE(QSize(choice->Width(), choice->Height()), choiceSize);
    QVERIFY(!choice->HasCloseBox());
    QVERIFY(!choice->color_flag2);
}

void TestInfoForm::load_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tableSize");
    QTest::addColumn<Elements>("elements");
    QTest::addColumn<int>("historyRows");
    QTest::addColumn<Cells>("history");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Cells>("chart");
    // Table layout, traced from the rows below: slot 0 holds the count text; then come the K main
    // numbers of each of the first D lines, then their B bonuses, then one more slot for each draw
    // line read. For zelvo7 (K = 7, B = 2, D = 7) with 8 lines, that is 1 + 63 + 8 = 72.
    QTest::addColumn<int>("marked"); // chart cells that are not " "
    QTest::addColumn<Numbers>("pressed");
    QTest::addColumn<Numbers>("starred");

    struct Fixture {
        const char* name;
        QByteArray file;
        int tableSize;
        Elements elements;
        int historyRows;
        Cells history;
        Fields fields;
        Cells chart;
        int marked;
        Numbers pressed;
        Numbers starred;
    };
    // Numbers keep their text as written ("7" stays "7"), and only the first D lines reach the
    // chart. In zelvo7, 7 rows × 9 numbers = 63 marks, less one for row 6, where 12 is both a main
    // number and a bonus, gives 62.
    const QList<Fixture> fixtures = {
        // A bonus equal to a main number of the same draw: one "★" cell, and the board stars it.
        { "zelvo7",
            "8\n01,05,09,13,17,21,25,30,33\n7,10,14,18,22,26,29,03,31\n02,06,11,15,19,23,27,37,36\n"
            "03,08,12,16,20,24,28,01,35\n04,09,13,17,21,25,37,02,05\n05,11,16,20,24,30,34,06,07\n"
            "06,12,17,22,27,32,36,12,11\n10,11,12,13,14,15,16,17,18\n",
            72,
            { { 0, "8" }, { 1, "01" }, { 8, "7" }, { 43, "06" }, { 49, "36" }, { 50, "30" }, { 63, "11" }, { 64, "" } },
            8, { { 1, 0, "7" }, { 7, 8, "18" }, { 6, 7, "12" } },
            { { "a_Text1", "01" }, { "b_Text1", "7" }, { "g_Text7", "36" }, { "a_Textb1", "30" },
                { "g_Textb2", "11" } },
            { { 0, 0, "01" }, { 0, 1, " " }, { 1, 6, "7" }, { 0, 29, kStar }, { 6, 11, kStar }, { 6, 10, kStar },
                { 6, 35, "36" } },
            62, { 6, 17, 22, 27, 32, 36 }, { 11, 12 } },
        { "zelvo6",
            "7\n01,08,15,22,29,36,43\n02,09,16,23,30,37,40\n3,10,17,24,31,38,41\n04,11,18,25,32,39,42\n"
            "05,12,19,26,33,40,01\n06,13,20,27,34,41,6\n07,14,21,28,35,42,03\n",
            50, { { 0, "7" }, { 13, "3" }, { 31, "06" }, { 36, "41" }, { 37, "43" }, { 42, "6" } }, 7,
            { { 2, 0, "3" }, { 6, 6, "03" }, { 5, 6, "6" } },
            { { "a_Text1", "01" }, { "c_Text1", "3" }, { "f_Text6", "41" }, { "a_Textb", "43" }, { "f_Textb", "6" } },
            { { 0, 0, "01" }, { 0, 42, kStar }, { 2, 2, "3" }, { 5, 5, kStar }, { 5, 40, "41" } }, 41,
            { 13, 20, 27, 34, 41 }, { 6 } },
        { "zelvo5", "5\n01,07,13,19,25,31\n02,08,14,20,26,30\n03,09,15,21,27,29\n9,10,16,22,28,04\n05,11,17,23,29,06\n",
            36, { { 0, "5" }, { 16, "9" }, { 25, "29" }, { 26, "31" }, { 30, "06" } }, 5,
            { { 3, 0, "9" }, { 4, 5, "06" } },
            { { "d_Text1", "9" }, { "e_Text5", "29" }, { "a_Textb", "31" }, { "e_Textb", "06" } },
            { { 0, 30, kStar }, { 3, 8, "9" }, { 4, 5, kStar }, { 4, 28, "29" } }, 30, { 5, 11, 17, 23, 29 }, { 6 } },
    };
    // The UTF-8 byte order mark.
    const QByteArray bom("\xEF\xBB\xBF");
    for (const Fixture& f : fixtures) {
        QByteArray crlf = f.file;
        crlf.replace("\n", "\r\n");
        QByteArray cr = f.file;
        cr.replace("\n", "\r");
        // Each fixture also runs with CRLF and CR line ends, with a byte order mark, and with
        // both, all against the same expectations. Reading must therefore drop the mark and accept
        // all three kinds of line end.
        const QList<QPair<QByteArray, QByteArray>> variants = { { "", f.file }, { " CRLF", crlf }, { " CR", cr },
            { " BOM", bom + f.file }, { " BOM CRLF", bom + crlf } };
        for (const auto& [suffix, bytes] : variants) {
            // The row name is the program name plus the variant's suffix; the plain variant has an
            // empty suffix.
            QTest::newRow((QByteArray(f.name) + suffix).constData())
                << f.name << bytes << f.tableSize << f.elements << f.historyRows << f.history << f.fields << f.chart
                << f.marked << f.pressed << f.starred;
        }
    }

    // Malformed files: shown as written where they are shown, never an index outside the chart or the board.
    // The last chart row has no draw in most of them, so the board is empty.
    QTest::newRow("zelvo7 short and long lines")
        << "zelvo7" << QByteArray("2\n01,02,03\n04,05,06,07,08,09,10,11,12,13\n") << 66
        << Elements { { 3, "03" }, { 4, "" }, { 14, "10" }, { 52, "11" }, { 53, "12" } } << 2
        << Cells { { 0, 3, "" }, { 1, 8, "12" } }
        << Fields { { "a_Text4", "" }, { "a_Textb1", "" }, { "b_Textb2", "12" }, { "c_Text1", "" } }
        << Cells { { 0, 2, "03" }, { 1, 10, kStar }, { 1, 11, kStar }, { 2, 0, " " } } << 3 + 9 << Numbers {}
        << Numbers {};
    // Empty fields stay empty in the table and mark nothing: the five marks are 01, 03, 04, 05 and
    // the bonus 07.
    QTest::newRow("zelvo6 empty fields") << "zelvo6" << QByteArray("1\n01,,03,04,05,,07\n") << 44
                                         << Elements { { 2, "" }, { 37, "07" } } << 1 << Cells { { 0, 1, "" } }
                                         << Fields { { "a_Text2", "" }, { "a_Textb", "07" } }
                                         << Cells { { 0, 0, "01" }, { 0, 6, kStar } } << 5 << Numbers {} << Numbers {};
    // 38 is above N = 37, so it stays in the table and the fields but marks no column. Each row
    // marks 01 to 06 and the bonus 37, giving 7 × 7 = 49.
    QTest::newRow("zelvo7 38") << "zelvo7" << ("7\n" + lines("01,02,03,04,05,06,38,37,38", 7)) << 71
                               << Elements { { 49, "38" }, { 63, "38" } } << 7 << Cells { { 6, 6, "38" } }
                               << Fields { { "g_Text7", "38" }, { "g_Textb2", "38" } } << Cells { { 6, 36, kStar } }
                               << 7 * 7 << Numbers { 1, 2, 3, 4, 5, 6 } << Numbers { 37 };
    // A count of 0 reads no draw: the table is 1 + 5 × 6 = 31 slots with nothing added.
    QTest::newRow("zelvo5 count 0") << "zelvo5" << ("0\n" + lines("01,02,03,04,05,06", 5)) << 31
                                    << Elements { { 0, "0" }, { 1, "" } } << 0 << Cells {}
                                    << Fields { { "a_Text1", "" }, { "e_Textb", "" } } << Cells {} << 0 << Numbers {}
                                    << Numbers {};
    // A count that is not a number reads no draw, just like 0.
    QTest::newRow("zelvo6 count abc") << "zelvo6" << ("abc\n" + lines("01,02,03,04,05,06,07", 6)) << 43
                                      << Elements { { 0, "abc" }, { 1, "" } } << 0 << Cells {}
                                      << Fields { { "f_Textb", "" } } << Cells {} << 0 << Numbers {} << Numbers {};
    // A count above the lines present reads only the three lines there: 64 + 3 = 67.
    QTest::newRow("zelvo7 count larger") << "zelvo7" << ("10\n" + lines("01,02,03,04,05,06,07,08,09", 3)) << 67
                                         << Elements { { 0, "10" }, { 15, "01" }, { 22, "" } } << 3
                                         << Cells { { 2, 8, "09" } }
                                         << Fields { { "c_Text1", "01" }, { "d_Text1", "" } }
                                         << Cells { { 2, 8, kStar } } << 27 << Numbers {} << Numbers {};
    // A count below the lines present reads only that many: 31 + 2 = 33 slots and 2 × 6 = 12
    // marks.
    QTest::newRow("zelvo5 count smaller")
        << "zelvo5" << ("2\n" + lines("01,02,03,04,05,06", 5)) << 33 << Elements { { 6, "01" }, { 11, "" } } << 2
        << Cells {} << Fields { { "b_Textb", "06" }, { "c_Text1", "" } } << Cells {} << 12 << Numbers {} << Numbers {};
    // A count beyond the int range reads all six lines, and the last of them fills the board.
    QTest::newRow("zelvo6 count huge") << "zelvo6" << ("99999999999999999999\n" + lines("01,02,03,04,05,06,07", 6))
                                       << 49 << Elements { { 36, "06" } } << 6 << Cells {} << Fields {} << Cells {}
                                       << 42 << Numbers { 1, 2, 3, 4, 5, 6 } << Numbers { 7 };
    // An empty file still gives the full 31-slot table, with "" in slot 0.
    QTest::newRow("zelvo5 empty file") << "zelvo5" << QByteArray() << 31 << Elements { { 0, "" } } << 0 << Cells {}
                                       << Fields { { "a_Text1", "" } } << Cells {} << 0 << Numbers {} << Numbers {};
}

void TestInfoForm::load()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, file);
    QFETCH(int, tableSize);
    QFETCH(Elements, elements);
    QFETCH(int, historyRows);
    QFETCH(Cells, history);
    QFETCH(Fields, fields);
    QFETCH(Cells, chart);
    QFETCH(int, marked);
    QFETCH(Numbers, pressed);
    QFETCH(Numbers, starred);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    // An empty file is still a file.
    app.start(g, file.isEmpty() ? QStringLiteral("") : QString::fromUtf8(file));
    // Loading must neither ask to quit nor show any message.
    QVERIFY(!platform::QuitRequested());
    QVERIFY(platform::seams().messages.isEmpty());

    const Mainform& main = Mainform::instance();
    // The table is marked as opened even for malformed files.
    QVERIFY(main.matchOpen_Flag);
    QCOMPARE(int(main.matchBase_List.size()), tableSize);
    for (const auto& [index, text] : elements)
        QCOMPARE(main.matchBase_List.at(index), text);

    QCOMPARE(main.matchGrid->ListCount(), historyRows);
    // The history list selects its first row when there is one, and -1 otherwise.
    QCOMPARE(main.matchGrid->ListIndex(), historyRows > 0 ? 0 : -1);
    for (const Cell& cell : history)
        QCOMPARE(main.matchGrid->Cell(cell.row, cell.column), cell.text);

    infoForm& info = infoForm::instance();
    int fieldCount = 0;
    for (const auto* rows : { &info.mainFields, &info.bonusFields }) {
        for (const auto& row : *rows) {
            for (platform::StaticText* field : row) {
                QCOMPARE(field->TextColor(), platform::RGBColor(0x000000));
                QVERIFY(field->Text() != QStringLiteral("??"));
                ++fieldCount;
            }
        }
    }
    QCOMPARE(fieldCount, g.D * (g.K + g.B));
    for (const auto& [name, text] : fields) {
        QVERIFY2(info.recentField(name), qPrintable(name));
        QCOMPARE(info.recentField(name)->Text(), text);
    }

    int nonBlank = 0;
    // Counts every non-blank chart cell over all D rows and N columns, so marks in columns the
    // fixture does not list are caught too.
    for (int r = 0; r < g.D; ++r)
        for (int c = 0; c < g.N; ++c)
            nonBlank += info.StrGrid->Cell(r, c) != QStringLiteral(" ");
    QCOMPARE(nonBlank, marked);
    for (const Cell& cell : chart)
        QCOMPARE(info.StrGrid->Cell(cell.row, cell.column), cell.text);

    // Start-up selects the newest shown draw and shows it on the board.
    QCOMPARE(info.StrGrid->ListIndex(), g.D - 1);
    checkBoard(g, pressed, starred);
}

void TestInfoForm::reloadShowsTheEditedFile()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g, QStringLiteral("2\n01,02,03,04,05,06,07,08,09\n11,12,13,14,15,16,17,18,19\n"));
    infoForm& info = infoForm::instance();
    Mainform& main = Mainform::instance();
    // Selecting row 1 moves the board to the second draw line.
    info.StrGrid->setListIndex(1);
    checkBoard(g, { 11, 12, 13, 14, 15, 16, 17 }, { 18, 19 });
    info.mainFields[0][0]->setTextColor(0xFF0080u); // as a highlighted set leaves it

    // The file shrinks to one draw, so every row after the first must be cleared.
    app.writeFile(g.historyFile, "1\n21,22,23,24,25,26,27,28,29\n");
    QTest::mouseClick(info.updateButton, Qt::LeftButton);
    QVERIFY(!platform::QuitRequested());
    QVERIFY(platform::seams().messages.isEmpty());

    QCOMPARE(main.matchGrid->ListCount(), 1);
    QCOMPARE(main.matchBase_List.at(0), QStringLiteral("1"));
    QCOMPARE(main.matchBase_List.at(1), QStringLiteral("21"));
    // Slot 8 is the first main number of the second row, and it is empty now that the file has one
    // draw.
    QCOMPARE(main.matchBase_List.at(8), QString());
    // Only the new marks: the numbers of the earlier load are blank again.
    QCOMPARE(info.StrGrid->Cell(0, 0), QStringLiteral(" "));
    QCOMPARE(info.StrGrid->Cell(1, 10), QStringLiteral(" "));
    QCOMPARE(info.StrGrid->Cell(0, 20), QStringLiteral("21"));
    // Column 28 is number 29, a bonus of the new draw, so it shows the star.
    QCOMPARE(info.StrGrid->Cell(0, 28), kStar);
    QCOMPARE(info.recentField(QStringLiteral("a_Text1"))->Text(), QStringLiteral("21"));
    QCOMPARE(info.recentField(QStringLiteral("b_Text1"))->Text(), QString());
    // Reloading resets the highlight colour to black.
    QCOMPARE(info.mainFields[0][0]->TextColor(), platform::RGBColor(0x000000));
    // The last row is selected and the board follows the file: that row has no draw any more.
    QCOMPARE(info.StrGrid->ListIndex(), g.D - 1);
    checkBoard(g, {}, {});

    // Reloading with the last row already selected still refreshes the board from the new file.
    app.writeFile(g.historyFile, lines("7", 1) + lines("01,02,03,04,05,06,07,08,09", 7));
    QTest::mouseClick(info.updateButton, Qt::LeftButton);
    checkBoard(g, { 1, 2, 3, 4, 5, 6, 7 }, { 8, 9 });
    QCOMPARE(main.matchGrid->ListCount(), 7);
}

void TestInfoForm::reloadKeepsEverythingWhenTheFileCannotBeRead_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("kind"); // what takes the file's place
    // Five ways the history cannot be read, for each game: removed, replaced by a folder, replaced
    // by a named pipe, larger than the memory budget, or larger than the process memory.
    for (const char* program : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s removed", program) << program << "removed";
        QTest::addRow("%s folder", program) << program << "folder";
        QTest::addRow("%s named pipe", program) << program << "fifo";
        QTest::addRow("%s more draws than the memory budget", program) << program << "budget";
        QTest::addRow("%s memory runs out", program) << program << "memory";
    }
}

void TestInfoForm::reloadKeepsEverythingWhenTheFileCannotBeRead()
{
    QFETCH(QString, program);
    QFETCH(QString, kind);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& main = Mainform::instance();
    infoForm& info = infoForm::instance();
    // The added row must survive the failed reload.
    main.StrGrid->AddRow(QStringList { QStringLiteral("01") }); // an unsaved list the user would lose

    // Snapshots of the table, the history list, the chart and one field, taken before the reload
    // and compared after it.
    const QStringList table = main.matchBase_List;
    const auto historyRows = test::rowsOf(*main.matchGrid);
    const auto chart = test::rowsOf(*info.StrGrid);
    const QString field = info.recentField(QStringLiteral("a_Text1"))->Text();
    // Selecting row 0 before the reload shows that the failed reload still moves the selection to
    // row D - 1.
    info.StrGrid->setListIndex(0);
    QVERIFY(info.Number(0)->Value());

    QVERIFY(QFile::remove(app.path(g.historyFile)));
    QVERIFY(!test::placeNoFile(kind, app.path(g.historyFile)).isEmpty());
    if (kind == QLatin1String("budget")) {
        // Room for what the program holds and three draws: the file has ten.
        app.writeFile(g.historyFile, test::historyText(g).toUtf8());
        // Each table slot is counted at sizeof(QString), and three draw lines at
        // historyLineBytes(g).
        platform::seams().memoryBudget = main.matchBase_List.size() * qint64(sizeof(QString)) + 3 * historyLineBytes(g);
    } else if (kind == QLatin1String("memory")) {
        // Ten million draws take several hundred megabytes (their line slots alone 240 MB): far more than the
        // process may have.
        app.writeFile(g.historyFile, test::oneCharacterLines(10000000));
        // The budget is left unlimited, so only the address-space limit below can stop this
        // reload.
        platform::seams().memoryBudget = std::numeric_limits<qint64>::max();
    }
    {
        // 128 << 20 is 128 MiB for the memory case; the other kinds get 1 << 40, 1 TiB. The limit
        // lasts only for this block, so later checks run without it.
        const test::AddressSpaceLimit memory { kind == QLatin1String("memory") ? 128 << 20 : qint64(1) << 40 };
        if (kind == QLatin1String("memory") && !memory.active())
            QSKIP("the address space cannot be limited in this build");
        QTest::mouseClick(info.updateButton, Qt::LeftButton);
    }

    // Every kind ends in exactly one message: the game's missing-history message.
    QCOMPARE(platform::seams().messages, QStringList { g.missingHistoryMessage });
    QVERIFY(!platform::QuitRequested());
    QVERIFY(platform::Window::existing<Mainform>());
    // The unsaved row added before the reload is still the only row of the list.
    QCOMPARE(main.StrGrid->ListCount(), 1);
    QCOMPARE(main.matchBase_List, table);
    QVERIFY(test::rowsOf(*main.matchGrid) == historyRows);
    QVERIFY(test::rowsOf(*info.StrGrid) == chart);
    QCOMPARE(info.recentField(QStringLiteral("a_Text1"))->Text(), field);
    // The board shows the last row of the history still loaded.
    QCOMPARE(info.StrGrid->ListIndex(), g.D - 1);
    QVERIFY(info.Number(g.D - 1)->Value());
}

// The memory budget counts each draw line with historyLineBytes() and its texts: a reload must not take more than
// that at its peak, or a history that fits the budget could still exhaust memory.
void TestInfoForm::reloadTakesNoMoreMemoryThanCounted()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& main = Mainform::instance();
    constexpr int kDraws = 200000;
    const QString text = test::historyText(g, kDraws);
    app.writeFile(g.historyFile, text.toUtf8());
    // Pending events are handled before the peak measurement starts, so start-up work is not
    // counted.
    QCoreApplication::processEvents();

    const test::PeakMemory peak;
    if (!peak.active())
        QSKIP("the peak memory of the process cannot be measured here");
    QTest::mouseClick(infoForm::instance().updateButton, Qt::LeftButton);
    QCOMPARE(main.matchGrid->ListCount(), kDraws);
    const qint64 taken = peak.taken();
    // Every draw line of the file is as long as the first one.
    const qsizetype lineLength = text.section(QLatin1Char('\n'), 1, 1).size();
    // Per line text: 16 + 2 bytes per UTF-16 character including a terminator + 8, rounded up to a
    // multiple of 16. A 20-character line gives 16 + 42 + 8 = 66, which rounds up to 80.
    const qint64 lineText = (16 + 2 * (lineLength + 1) + 8 + 15) / 16 * 16;
    const qint64 counted = kDraws * (historyLineBytes(g) + lineText);
    QVERIFY2(taken <= counted,
        qPrintable(QStringLiteral("%1 bytes per draw, counted %2").arg(taken / kDraws).arg(counted / kDraws)));
}

void TestInfoForm::reloadSetsTheButtons()
{
    test::AppFixture app;
    app.start(zelvo6Game());
    Mainform& main = Mainform::instance();
    QVERIFY(main.SetButton->isEnabled());
    QVERIFY(!main.ResetButton->isEnabled());
    QCOMPARE(main.ResetText->TextColor(), platform::RGBColor(0x999999));

    // Set is disabled and a list row added first, so the reload has to enable both buttons itself.
    main.SetButton->setEnabled(false);
    main.StrGrid->AddRow(QStringList { QStringLiteral("01") });
    QTest::mouseClick(infoForm::instance().updateButton, Qt::LeftButton);
    QVERIFY(main.SetButton->isEnabled());
    QVERIFY(main.ResetButton->isEnabled());
    QCOMPARE(main.ResetText->TextColor(), platform::RGBColor(0x000000));
    // The Set caption is the plain set caption again after the reload.
    QCOMPARE(main.SetText->Text(), QStringLiteral("セット"));
}

void TestInfoForm::reloadLeavesARunningGenerationsButtons()
{
    test::AppFixture app;
    app.start(zelvo5Game());
    Mainform& main = Mainform::instance();
    // As a run sets them: the generate button turned into a stop button, reset enabled before any set is listed.
    main.SetText->setText(QStringLiteral("ストップ"));
    main.ResetButton->setEnabled(true);
    main.setLabelEnabled(main.ResetText, true);
    main.SetButton->setEnabled(false);

    app.writeFile(zelvo5Game().historyFile, "1\n01,02,03,04,05,06\n");
    QTest::mouseClick(infoForm::instance().updateButton, Qt::LeftButton);
    QCOMPARE(main.matchGrid->ListCount(), 1);
    // A reload during a run leaves all of these exactly as the run set them.
    QVERIFY(!main.SetButton->isEnabled());
    QVERIFY(main.ResetButton->isEnabled());
    QCOMPARE(main.ResetText->TextColor(), platform::RGBColor(0x000000));
    QCOMPARE(main.SetText->Text(), QStringLiteral("ストップ"));
}

void TestInfoForm::buttonsOpenTheFileAndTheResultsPage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("url");
    // Each game's results page lies under constants::kResultsHost.
    const QString host = QStringLiteral("http://") + QString::fromLatin1(constants::kResultsHost);
    QTest::newRow("zelvo7") << "zelvo7" << host + "/takarakuji/loto/loto7/index.html";
    QTest::newRow("zelvo6") << "zelvo6" << host + "/takarakuji/loto/loto6/index.html";
    QTest::newRow("zelvo5") << "zelvo5" << host + "/takarakuji/loto/miniloto/index.html";
}

void TestInfoForm::buttonsOpenTheFileAndTheResultsPage()
{
    QFETCH(QString, program);
    QFETCH(QString, url);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    infoForm& info = infoForm::instance();
    QTest::mouseClick(info.txtButton, Qt::LeftButton);
    // The history file is launched through GetFolderItem. The canonical path comparison below
    // shows it is the fixture's own file.
    QCOMPARE(platform::seams().launchedFiles, QStringList { platform::GetFolderItem(g.historyFile) });
    QCOMPARE(QFileInfo(platform::seams().launchedFiles.value(0)).canonicalFilePath(),
        QFileInfo(app.path(g.historyFile)).canonicalFilePath());
    QVERIFY(platform::seams().messages.isEmpty());
    QTest::mouseClick(info.eButton, Qt::LeftButton);
    // Two clicks open the page twice: repeated requests are not merged into one.
    QTest::mouseClick(info.eButton, Qt::LeftButton);
    QCOMPARE(platform::seams().openedUrls, (QStringList { url, url }));

    // With no file to open, or something by its name that is no file, the reload's message and no launch.
    QVERIFY(QFile::remove(app.path(g.historyFile)));
    // Missing file: the reload's message appears and nothing is launched. The named pipe below
    // then gives the same message, so there are two messages and still only the first launch.
    QTest::mouseClick(info.txtButton, Qt::LeftButton);
    QVERIFY(!test::placeNoFile(QStringLiteral("fifo"), app.path(g.historyFile)).isEmpty());
    QTest::mouseClick(info.txtButton, Qt::LeftButton);
    QCOMPARE(platform::seams().messages, QStringList(2, g.missingHistoryMessage));
    QCOMPARE(platform::seams().launchedFiles.size(), 1);
    QVERIFY(!platform::QuitRequested());
}

void TestInfoForm::closeRequestsAreIgnored()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    infoForm* info = &infoForm::instance();
    ChoiceForm* choice = &ChoiceForm::instance();
    // close() returns false for both windows, and after events are processed each window is still
    // the same live instance.
    QVERIFY(!info->close());
    QVERIFY(!choice->close());
    QCoreApplication::processEvents();
    QCOMPARE(platform::Window::existing<infoForm>(), info);
    QCOMPARE(platform::Window::existing<ChoiceForm>(), choice);
    QVERIFY(info->Visible());
}

void TestInfoForm::chartStripes()
{
    test::AppFixture app;
    app.start(zelvo6Game());
    platform::ListBox* chart = infoForm::instance().StrGrid;
    // With no selection, the selection colour cannot cover the stripe.
    chart->setListIndex(-1);
    for (int r = 0; r < 3; ++r) {
        for (int c : { 30, 40 }) { // no draw of the fixture marks these in rows 0 to 2
            const QRect rect(0, 0, chart->columnWidth(c), rowHeight(chart));
            QImage image(rect.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            chart->paintCell(&painter, rect, r, c, false);
            painter.end();
            // The sample is taken 3 pixels inside the right and top edges, away from the borders.
            // Even rows are 0xEDF3FE and odd rows white.
            QCOMPARE(image.pixel(rect.width() - 3, 3) & 0xFFFFFF, r % 2 == 0 ? 0xEDF3FEu : 0xFFFFFFu);
        }
    }
}

void TestInfoForm::cellBorders_data()
{
    QTest::addColumn<QString>("program");
    // With D = 7, 6 and 5 this is D - 6: 1, 0 and -1.
    QTest::addColumn<int>("dividerRow"); // the chart row above the five newest shown draws; -1 where none is shown
    QTest::newRow("zelvo7") << "zelvo7" << 1;
    QTest::newRow("zelvo6") << "zelvo6" << 0;
    QTest::newRow("zelvo5") << "zelvo5" << -1;
}

void TestInfoForm::cellBorders()
{
    QFETCH(QString, program);
    QFETCH(int, dividerRow);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    // A count of 0 leaves every chart cell blank, so only borders and background get painted.
    app.start(g, QStringLiteral("0\n")); // a blank chart: nothing drawn over the borders
    infoForm& info = infoForm::instance();
    info.StrGrid->setListIndex(-1);

    // Every cell has its left border; the chart's cells a bottom border, one pixel high but under the divider row,
    // where it is two.
    auto painted = [](platform::ListBox* list, int row, int column) {
        const QRect rect(0, 0, list->columnWidth(column), rowHeight(list));
        QImage image(rect.size(), QImage::Format_RGB32);
        // The white fill means that any black pixel was painted by the cell itself.
        image.fill(Qt::white);
        QPainter painter(&image);
        list->paintCell(&painter, rect, row, column, false);
        painter.end();
        return image;
    };
    auto black = [](const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; };
    for (int c = 0; c < g.N; ++c) {
        for (int r = 0; r < g.D; ++r) {
            const QImage cell = painted(info.StrGrid, r, c);
            const int midX = cell.width() / 2;
            const int midY = cell.height() / 2;
            const QByteArray where = QStringLiteral("row %1 column %2").arg(r).arg(c).toLatin1();
            QVERIFY2(black(cell, 0, midY), where);
            QVERIFY2(black(cell, midX, cell.height() - 1), where);
            // The pixel just above the bottom line is black only in the divider row, which makes
            // that border two pixels high.
            QVERIFY2(black(cell, midX, cell.height() - 2) == (r == dividerRow), where);
        }
        // The strips have left borders only.
        for (platform::ListBox* strip : { info.mainGrid, info.choiceGrid }) {
            const QImage cell = painted(strip, 0, c);
            QVERIFY(black(cell, 0, cell.height() / 2));
            // The strips' bottom row of pixels must not be black.
            QVERIFY(!black(cell, cell.width() / 2, cell.height() - 1));
        }
    }
}

void TestInfoForm::gapColouring_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("choice"); // the choice strip rather than the main one
    QTest::addColumn<Numbers>("set");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<Colours>("colours"); // columns not listed show the strip's background

    // Worked by hand from the colouring rules.
    QTest::newRow("zelvo7 gap 2, run of three, gap 5")
        << "zelvo7" << false << Numbers { 1, 3, 20, 30, 31, 32, 37 } << true
        << Colours { { 0, 0xFFFF99 }, { 2, 0xFFFF99 }, { 29, 0x99CC33 }, { 30, 0x99CC33 }, { 31, 0x99CC33 },
               { 36, 0xCCCCCC } };
    QTest::newRow("zelvo7 flag off") << "zelvo7" << false << Numbers { 1, 3, 20, 30, 31, 32, 37 } << false
                                     << Colours {};
    // 13 keeps its gap of 3 to 10 rather than the gap of 5 to 18, and 18 takes that gap of 5. 30
    // to 32 is a run of three.
    QTest::newRow("zelvo6 the gap to the previous ball wins")
        << "zelvo6" << false << Numbers { 10, 13, 18, 30, 31, 32 } << true
        << Colours { { 9, 0xFF99CC }, { 12, 0xFF99CC }, { 17, 0xCCCCCC }, { 29, 0x99CC33 }, { 30, 0x99CC33 },
               { 31, 0x99CC33 } };
    QTest::newRow("zelvo5 run of four") << "zelvo5" << false << Numbers { 5, 6, 7, 8, 20 } << true
                                        << Colours { { 4, 0x993333 }, { 5, 0x993333 }, { 6, 0x993333 },
                                               { 7, 0x993333 } };
    // 1 and 2 are neighbours. 10 has a gap of 8 to 2, which marks nothing, and takes its gap of 7
    // to 17; 17, 24 and 31 are gaps of 7; 37 is 6 past 31.
    QTest::newRow("zelvo7 choice: neighbours, gaps 7 and 6")
        << "zelvo7" << true << Numbers { 1, 2, 10, 17, 24, 31, 37 } << true
        << Colours { { 0, 0xFFA838 }, { 1, 0xFFA838 }, { 9, 0x333399 }, { 16, 0x333399 }, { 23, 0x333399 },
               { 30, 0x333399 }, { 36, 0xFF663F } };
    // 3 is 12 below 15 and stays plain. 22 keeps its gap of 7 to 15 over the gap of 5 to 27, 27
    // takes that 5, and 31 takes its gap of 4 to 27.
    QTest::newRow("zelvo5 choice, highest number and gap 4")
        << "zelvo5" << true << Numbers { 3, 15, 22, 27, 31 } << true
        << Colours { { 14, 0x333399 }, { 21, 0x333399 }, { 26, 0xCCCCCC }, { 30, 0x66CCFF } };
    QTest::newRow("zelvo6 choice flag off") << "zelvo6" << true << Numbers { 1, 2, 3, 4, 5, 6 } << false << Colours {};
}

void TestInfoForm::gapColouring()
{
    QFETCH(QString, program);
    QFETCH(bool, choice);
    QFETCH(Numbers, set);
    QFETCH(bool, flag);
    QFETCH(Colours, colours);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    infoForm& info = infoForm::instance();
    // Slot 0 of each ball array is left untouched. Ball k goes to slot k + 1 as its column, number
    // - 1.
    std::array<int, 8>& balls = choice ? ChoiceForm::instance().mathGc : Mainform::instance().mathG;
    for (int k = 0; k < set.size(); ++k)
        balls[size_t(k + 1)] = set[k] - 1;
    (choice ? ChoiceForm::instance().color_flag2 : Mainform::instance().color_flag1) = flag;

    platform::ListBox* strip = choice ? info.choiceGrid : info.mainGrid;
    const quint32 background = choice ? 0xFFFFFF : 0xEDF3FE; // the one row of each strip
    const int below = rowHeight(strip) - 1; // under the 12-pixel mark
    for (int c = 0; c < g.N; ++c) {
        quint32 expected = background;
        for (const auto& [column, colour] : colours)
            if (column == c)
                expected = colour;
        // The mark is sampled 2 pixels inside the right and top edges of the cell.
        QVERIFY2(paintedPixel(strip, c, QPoint(strip->columnWidth(c) - 2, 2)) == expected,
            qPrintable(QStringLiteral("column %1").arg(c)));
        // The check below runs only when the row is tall enough for its last pixel to lie below
        // the mark, and there only the background may show.
        if (below >= 12)
            QCOMPARE(paintedPixel(strip, c, QPoint(strip->columnWidth(c) - 2, below)), background);
    }
}

void TestInfoForm::stripsRepaintWhenTheirInputsChange()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    infoForm& info = infoForm::instance();
    // Start-up paints are handled before the spies exist, so they cannot satisfy the checks.
    QCoreApplication::processEvents();
    PaintSpy mainSpy(info.mainGrid->viewport());
    PaintSpy choiceSpy(info.choiceGrid->viewport());

    // Writing one cell repaints the whole strip: the marks of the other balls may have moved with it.
    info.mainGrid->setCell(0, 4, QStringLiteral("05"));
    QTRY_VERIFY(mainSpy.paints > 0);
    // The painted region must cover the whole viewport, not only the changed cell.
    QVERIFY(mainSpy.region.contains(info.mainGrid->viewport()->rect()));

    // A flag or ball input alone changes no cell; the writer asks for the repaint.
    ChoiceForm::instance().color_flag2 = true;
    // refreshStrips() is what asks for the repaint once a flag has changed.
    info.refreshStrips();
    QTRY_VERIFY(choiceSpy.paints > 0);
    QVERIFY(choiceSpy.region.contains(info.choiceGrid->viewport()->rect()));
}

void TestInfoForm::longFieldsAreShownAndKeptWhole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("field"); // the first number of the third draw line, and of the loaded set
    // The chart's and the strip's column that shows it, -1 none; no other number of its draw or set is shown there.
    QTest::addColumn<int>("column");
    // 10 characters × 300000 = 3,000,000 characters.
    const QString digits = QStringLiteral("0123456789").repeated(300'000);
    for (const char* program : { "zelvo7", "zelvo6", "zelvo5" }) {
        // "07" followed by digits is no number, so no column shows it.
        QTest::addRow("%s: 3 MB of digits after a number", program) << program << QStringLiteral("07") + digits << -1;
        // Leading zeros followed by 1 read as number 1, shown in column 0.
        QTest::addRow("%s: 3 MB of zeros before a number", program)
            << program << QString(3'000'000, u'0') + QStringLiteral("1") << 0;
    }
}

// A field of millions of characters in a recent draw starts the program, reloads and shows: the recent draw's label,
// the chart and the strip keep the text exactly as read, and the label lays out a part of it only (what it shows is
// the pixel tests' and the benchmark's business).
void TestInfoForm::longFieldsAreShownAndKeptWhole()
{
    QFETCH(QString, program);
    QFETCH(QString, field);
    QFETCH(int, column);
    const Game& g = test::gameByName(program);
    QStringList history = test::historyText(g).split(QLatin1Char('\n'));
    QStringList third = history[3].split(QLatin1Char(','));
    third[0] = field;
    history[3] = third.join(QLatin1Char(','));

    test::AppFixture app;
    app.start(g, history.join(QLatin1Char('\n')));
    infoForm& info = infoForm::instance();
    info.Show();
    auto check = [&] {
        platform::StaticText* label = info.recentField(QStringLiteral("c_Text1"));
        QCOMPARE(label->Text(), field);
        // Text() keeps the whole field, while the laid-out text() stays within kWholeTextLength.
        QVERIFY(label->text().size() <= platform::kWholeTextLength);
        if (column >= 0)
            QCOMPARE(info.StrGrid->Cell(2, column), field);
    };
    // Checked once after start-up and again after a reload of the same file.
    check();
    QTest::mouseClick(info.updateButton, Qt::LeftButton);
    QVERIFY(platform::seams().messages.isEmpty());
    check();

    // The same field first in a loaded set shows in the strip of the set list's selected set.
    QStringList set;
    // The set holds 10, 11, …; the field replaces 10, so no other number of the set falls in
    // column 0.
    for (int k = 0; k < g.K; ++k)
        set << Game::numberText(k + 10);
    set[0] = field;
    app.writeFile(QStringLiteral("sets.txt"), test::listFileText({ set }));
    // The next file dialog answers with the written file, so the Load click reads it without any
    // user input.
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("sets.txt")));
    QTest::mouseClick(Mainform::instance().LoadButton, Qt::LeftButton);
    // The set list keeps the field whole in its first cell.
    QCOMPARE(Mainform::instance().StrGrid->Cell(0, 0), field);
    if (column >= 0)
        QCOMPARE(info.mainGrid->Cell(0, column), field);
}

// QTEST_MAIN rather than the GUI-less form, because the forms need a widget application.
QTEST_MAIN(TestInfoForm)
#include "tst_infoform.moc"
