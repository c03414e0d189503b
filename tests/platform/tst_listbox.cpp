#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QtTest>

#include "platform/platform.h"
#include "support/list_gestures.h"
#include "support/list_pixels.h"
#include "support/long_texts.h"

using namespace platform;

namespace {

constexpr int kRows = 40;
constexpr int kRowHeight = 16;
constexpr int kRowsShown = 10; // the view shows exactly this many rows: one page

// Row r's first cell is the two-digit number r + 1, so the keyboard search has numbers to find.
QStringList rowCells(int r)
{
    return { QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')), QStringLiteral("b%1").arg(r),
        QStringLiteral("c%1").arg(r) };
}

// A list of kRows rows in a bare window, showing kRowsShown whole rows, with a Change that records ListIndex.
class ListWindow {
public:
    QWidget window;
    ListBox* list = new ListBox(&window);
    QList<int> seen;

    explicit ListWindow(int rows = kRows)
    {
        list->setColumnCount(3);
        list->setHasHeading(false);
        list->setDefaultRowHeight(kRowHeight);
        list->setGeometry(0, 0, 200, kRowsShown * kRowHeight + 2 * list->frameWidth());
        for (int r = 0; r < rows; ++r)
            list->AddRow(rowCells(r));
        window.resize(220, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void record()
    {
        seen.clear();
        list->Change = [this] { seen << list->ListIndex(); };
    }

    QList<int> selectedRows() const { return zelvo::test::selectedRows(list); }
};

void perform(ListWindow& w, const QString& gesture)
{
    zelvo::test::performGesture(w.list, gesture);
}

} // namespace

class TestListBox : public QObject {
    Q_OBJECT

private slots:
    // The pixel tests read colours of the default style: a style set from outside would change them.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void everyGestureGoesThroughListIndex_data();
    void everyGestureGoesThroughListIndex();
    void keysReachRowsNotYetShown_data();
    void keysReachRowsNotYetShown();
    void disabledListIgnoresGestures();
    void enablingRepaintsOnlyWhatItChanges_data();
    void enablingRepaintsOnlyWhatItChanges();
    void enablingAgainShowsTheEnabledList_data();
    void enablingAgainShowsTheEnabledList();
    void changeThatMovesTheSelectionIsNotUndone();
    void removalLeavesNothingSelected();
    void modelAgreesWithItsSignals();
    void rowsAfterAnEarlyShowWaitForTheNextBatch();
    void longTextPaintsOnlyWhatFits_data();
    void longTextPaintsOnlyWhatFits();
};

void TestListBox::everyGestureGoesThroughListIndex_data()
{
    QTest::addColumn<int>("start"); // ListIndex set by code before the gesture (-1: nothing selected)
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QList<int>>("seen"); // ListIndex inside each Change the gesture ran
    QTest::addColumn<int>("index");

    using L = QList<int>;
    QTest::newRow("click") << 2 << "click:7" << L { 7 } << 7;
    QTest::newRow("click on the selected row") << 2 << "click:2" << L {} << 2;
    QTest::newRow("right click") << 2 << "rightclick:7" << L { 7 } << 7;
    QTest::newRow("double click") << 2 << "double:7" << L { 7 } << 7;
    QTest::newRow("Ctrl+click on the selected row keeps it") << 2 << "Ctrlclick:2" << L {} << 2;
    QTest::newRow("Ctrl+click on another row") << 2 << "Ctrlclick:7" << L { 7 } << 7;
    QTest::newRow("Shift+click") << 2 << "Shiftclick:7" << L { 7 } << 7;
    QTest::newRow("drag down across rows") << 2 << "drag:2-6" << L { 3, 4, 5, 6 } << 6;
    QTest::newRow("drag up across rows") << 6 << "drag:6-3" << L { 5, 4, 3 } << 3;
    QTest::newRow("drag from another row") << 0 << "drag:4-5" << L { 4, 5 } << 5;

    QTest::newRow("Down") << 5 << "key:Down" << L { 6 } << 6;
    QTest::newRow("Up") << 5 << "key:Up" << L { 4 } << 4;
    QTest::newRow("Down on the last row") << kRows - 1 << "key:Down" << L {} << kRows - 1;
    QTest::newRow("Up on the first row") << 0 << "key:Up" << L {} << 0;
    QTest::newRow("Down with nothing selected") << -1 << "key:Down" << L { 0 } << 0;
    QTest::newRow("Up with nothing selected") << -1 << "key:Up" << L { 0 } << 0;
    QTest::newRow("PageDown") << 5 << "key:PageDown" << L { 5 + kRowsShown } << 5 + kRowsShown;
    QTest::newRow("PageDown near the end") << kRows - 3 << "key:PageDown" << L { kRows - 1 } << kRows - 1;
    QTest::newRow("PageDown with nothing selected") << -1 << "key:PageDown" << L { kRowsShown - 1 } << kRowsShown - 1;
    QTest::newRow("PageUp") << 25 << "key:PageUp" << L { 25 - kRowsShown } << 25 - kRowsShown;
    QTest::newRow("PageUp near the top") << 3 << "key:PageUp" << L { 0 } << 0;
    QTest::newRow("PageUp on the first row") << 0 << "key:PageUp" << L {} << 0;
    QTest::newRow("Home") << 25 << "key:Home" << L { 0 } << 0;
    QTest::newRow("End") << 5 << "key:End" << L { kRows - 1 } << kRows - 1;
    QTest::newRow("End with nothing selected") << -1 << "key:End" << L { kRows - 1 } << kRows - 1;
    QTest::newRow("Ctrl+Home") << 25 << "keyCtrl:Home" << L { 0 } << 0;
    QTest::newRow("Ctrl+End") << 5 << "keyCtrl:End" << L { kRows - 1 } << kRows - 1;
    QTest::newRow("Shift+Down") << 5 << "keyShift:Down" << L { 6 } << 6;
    QTest::newRow("Ctrl+Down") << 5 << "keyCtrl:Down" << L { 6 } << 6;
    QTest::newRow("Ctrl+Shift+End") << 5 << "keyCtrlShift:End" << L { kRows - 1 } << kRows - 1;
    QTest::newRow("Shift+PageDown") << 5 << "keyShift:PageDown" << L { 5 + kRowsShown } << 5 + kRowsShown;
    QTest::newRow("Left") << 5 << "key:Left" << L {} << 5;
    QTest::newRow("Right") << 5 << "key:Right" << L {} << 5;
    QTest::newRow("Tab") << 5 << "key:Tab" << L {} << 5;
    QTest::newRow("Space") << 5 << "key:Space" << L {} << 5;
    QTest::newRow("Ctrl+Space on the selected row keeps it") << 5 << "keyCtrl:Space" << L {} << 5;
    QTest::newRow("Ctrl+A") << 5 << "keyCtrl:A" << L {} << 5;

    // The keyboard search finds the next row whose first cell starts with what was typed.
    QTest::newRow("typing one digit") << 0 << "type:3" << L { 29 } << 29;
    QTest::newRow("typing two digits") << 0 << "type:25" << L { 19, 24 } << 24;
    QTest::newRow("typing with nothing selected") << -1 << "type:1" << L { 9 } << 9;
    QTest::newRow("typing what no row holds") << 5 << "type:9" << L {} << 5;

    QTest::newRow("wheel") << 5 << "wheel:" << L {} << 5;
    QTest::newRow("Ctrl+wheel") << 5 << "wheelCtrl:" << L {} << 5;
    QTest::newRow("Shift+wheel") << 5 << "wheelShift:" << L {} << 5;
    QTest::newRow("focus with nothing selected") << -1 << "focus:" << L {} << -1;
    QTest::newRow("focus") << 5 << "focus:" << L {} << 5;
}

// Whatever the gesture, the row the view highlights is the row ListIndex names, and Change ran once for every row
// the selection moved to, with ListIndex already set.
void TestListBox::everyGestureGoesThroughListIndex()
{
    QFETCH(int, start);
    QFETCH(QString, gesture);
    QFETCH(QList<int>, seen);
    QFETCH(int, index);
    ListWindow w;
    w.list->setListIndex(start);
    w.record();
    perform(w, gesture);
    QCOMPARE(w.seen, seen);
    QCOMPARE(w.list->ListIndex(), index);
    QCOMPARE(w.selectedRows(), index < 0 ? QList<int>() : QList<int> { index });
    QCOMPARE(w.list->currentIndex().row(), index);
    if (!seen.isEmpty()) // and a row a gesture selects is in sight
        QVERIFY(w.list->viewport()->rect().intersects(w.list->visualRect(w.list->model()->index(index, 0))));
}

void TestListBox::keysReachRowsNotYetShown_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("index");
    QTest::newRow("End") << "key:End" << 2 * kRows - 1;
    QTest::newRow("Ctrl+End") << "keyCtrl:End" << 2 * kRows - 1;
    QTest::newRow("PageDown") << "key:PageDown" << kRows - 1 + kRowsShown;
    QTest::newRow("Down") << "key:Down" << kRows;
    QTest::newRow("typing") << "type:7" << kRows + 29; // "70"
}

// Rows appended since the view was last told of them (a list being filled) are reached like any other.
void TestListBox::keysReachRowsNotYetShown()
{
    QFETCH(QString, gesture);
    QFETCH(int, index);
    ListWindow w;
    w.list->setListIndex(kRows - 1);
    QTRY_COMPARE(w.list->model()->rowCount(), kRows);
    for (int r = kRows; r < 2 * kRows; ++r)
        w.list->AddRow(rowCells(r));
    QCOMPARE(w.list->model()->rowCount(), kRows); // not yet announced
    w.record();
    perform(w, gesture);
    QCOMPARE(w.seen, QList<int> { index });
    QCOMPARE(w.list->ListIndex(), index);
    QCOMPARE(w.selectedRows(), QList<int> { index });
}

void TestListBox::disabledListIgnoresGestures()
{
    ListWindow w;
    w.list->setListIndex(3);
    w.list->setEnabled(false);
    w.record();
    for (const char* gesture : { "click:7", "drag:3-6", "key:End", "key:PageDown", "type:25" })
        perform(w, QString::fromLatin1(gesture));
    QCOMPARE(w.seen, QList<int>());
    QCOMPARE(w.list->ListIndex(), 3);
    QCOMPARE(w.selectedRows(), QList<int> { 3 });
    w.list->setListIndex(5); // code still selects
    QCOMPARE(w.seen, QList<int> { 5 });
    QCOMPARE(w.selectedRows(), QList<int> { 5 });
}

void TestListBox::enablingRepaintsOnlyWhatItChanges_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("rowPainted"); // the selected row's shown cells, by each disable and enable
    QTest::newRow("a shown row selected") << kRows << 3 << false << true;
    QTest::newRow("a shown row selected, the list focused") << kRows << 3 << true << true;
    QTest::newRow("nothing selected") << kRows << -1 << false << false;
    QTest::newRow("the selected row scrolled out of view") << kRows << 25 << true << false;
    // Fewer rows than the view shows: the area below them changes colour, and holds no cell.
    QTest::newRow("a short list, a row selected") << 4 << 3 << false << true;
    QTest::newRow("a short list, nothing selected") << 4 << -1 << true << false;
}

// Disabling or enabling a list changes only the selected row's highlight, the area no row covers and the frame,
// heading and scroll bar: the list paints no other cell again, and the window shows what painting every cell again
// would show.
void TestListBox::enablingRepaintsOnlyWhatItChanges()
{
    QFETCH(int, rows);
    QFETCH(int, selected);
    QFETCH(bool, focused);
    QFETCH(bool, rowPainted);
    ListWindow w(rows);
    QWidget other(&w.window); // takes the focus when the list is disabled
    other.setFocusPolicy(Qt::StrongFocus);
    other.setGeometry(0, 180, 10, 10);
    other.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    (focused ? static_cast<QWidget*>(w.list) : &other)->setFocus();
    w.list->setListIndex(selected);
    w.list->scrollToTop();
    int shownColumns = 0;
    for (int c = 0; c < w.list->ColumnCount(); ++c)
        shownColumns += w.list->columnViewportPosition(c) < w.list->viewport()->width();
    QCOMPARE(shownColumns, 2);
    const int cellsPainted = rowPainted ? shownColumns : 0;
    int painted = 0;
    w.list->CellBackgroundPaint = [&painted](Graphics&, int, int) {
        ++painted;
        return false;
    };
    const auto shown = [&w] {
        QTest::qWait(30);
        return w.window.screen()->grabWindow(w.window.winId()).toImage();
    };
    const auto shownWhenAllRepainted = [&w, &shown] {
        w.window.update();
        w.list->viewport()->update();
        return shown();
    };
    for (const bool enabled : { false, true }) {
        shown();
        painted = 0;
        w.list->setEnabled(enabled);
        const QImage image = shown();
        if (focused && !enabled)
            QVERIFY(!w.list->hasFocus());
        QCOMPARE(painted, cellsPainted);
        QCOMPARE(image, shownWhenAllRepainted());
        QVERIFY(painted > cellsPainted); // the full repaint did paint the cells
    }
}

void TestListBox::enablingAgainShowsTheEnabledList_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("columnWidths"); // "": the columns are wider than the list
    QTest::newRow("a row selected") << 3 << QString();
    QTest::newRow("nothing selected") << -1 << QString();
    QTest::newRow("the last row selected") << 9 << QString();
    QTest::newRow("a row selected, narrow columns") << 3 << QStringLiteral("40,40,40");
    QTest::newRow("nothing selected, narrow columns") << -1 << QStringLiteral("40,40,40");
}

// A list of 10 rows in a view with room for 16 is disabled, painted whole while disabled (as a load during a Jump &
// Choice run paints it), and enabled again: the window then shows every pixel as before it was disabled, the area
// below the rows (and right of the columns) in the enabled base colour. Read from what the window shows; the style's
// disabled base colour differs from its enabled one.
void TestListBox::enablingAgainShowsTheEnabledList()
{
    QFETCH(int, selected);
    QFETCH(QString, columnWidths);
    ListWindow w(10);
    w.window.resize(220, 300);
    w.list->setHeight(16 * kRowHeight + 2 * w.list->frameWidth());
    if (!columnWidths.isEmpty())
        w.list->setColumnWidths(columnWidths);
    w.list->setListIndex(selected);
    const QColor enabledBase = w.list->palette().color(QPalette::Active, QPalette::Base);
    const QColor disabledBase = w.list->palette().color(QPalette::Disabled, QPalette::Base);
    QVERIFY(enabledBase != disabledBase);
    const QRegion uncovered = zelvo::test::uncoveredArea(w.list);
    QVERIFY(uncovered.boundingRect().height() >= 6 * kRowHeight);
    QCOMPARE(uncovered.rectCount(), columnWidths.isEmpty() ? 1 : 2);
    const auto shown = [&w] {
        QTest::qWait(30);
        return zelvo::test::shownPixels(&w.window);
    };
    const QImage before = shown();
    QCOMPARE(zelvo::test::pixelNotOf(before, uncovered, enabledBase), QString());

    w.list->setEnabled(false);
    shown();
    w.list->viewport()->update();
    const QImage disabled = shown();
    QCOMPARE(zelvo::test::pixelNotOf(disabled, uncovered, disabledBase), QString());

    w.list->setEnabled(true);
    const QImage after = shown();
    QCOMPARE(zelvo::test::pixelNotOf(after, uncovered, enabledBase), QString());
    QCOMPARE(after, before);
}

// A Change that selects another row itself has the last word: the rest of the gesture does not move it back.
void TestListBox::changeThatMovesTheSelectionIsNotUndone()
{
    ListWindow w;
    w.list->setListIndex(5);
    int changes = 0;
    w.list->Change = [&] {
        ++changes;
        if (w.list->ListIndex() == 6)
            w.list->setListIndex(10);
    };
    perform(w, QStringLiteral("key:Down"));
    QCOMPARE(w.list->ListIndex(), 10);
    QCOMPARE(changes, 2);
    QCOMPARE(w.selectedRows(), QList<int> { 10 });
    perform(w, QStringLiteral("key:Down"));
    QCOMPARE(w.list->ListIndex(), 11); // and keys go on from there
}

// The view selects a neighbour of a removed row by itself; the list keeps nothing selected, without Change.
void TestListBox::removalLeavesNothingSelected()
{
    ListWindow w;
    w.list->setListIndex(5);
    w.record();
    w.list->RemoveRow(5);
    QCOMPARE(w.list->ListIndex(), -1);
    QCOMPARE(w.seen, QList<int>());
    QCOMPARE(w.selectedRows(), QList<int>());
    w.list->setListIndex(7);
    w.list->RemoveRow(2);
    QCOMPARE(w.list->ListIndex(), 6);
    QCOMPARE(w.selectedRows(), QList<int> { 6 });
    w.list->setColumnCount(4);
    QCOMPARE(w.list->ListIndex(), 6);
    QCOMPARE(w.selectedRows(), QList<int> { 6 });
    perform(w, QStringLiteral("key:Down"));
    QCOMPARE(w.list->ListIndex(), 7);
}

// Every operation that changes rows tells the view exactly what changed (Qt's model tester checks each signal),
// the view shows the rows the list holds, and Revision grows with every change a position depends on.
void TestListBox::modelAgreesWithItsSignals()
{
    ListWindow w(0);
    ListBox& list = *w.list;
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto shown = [&] {
        QStringList texts;
        const QAbstractItemModel* m = list.model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                texts << m->data(m->index(r, c)).toString();
        return texts.join(QLatin1Char(','));
    };
    const auto held = [&] {
        QStringList texts;
        for (int r = 0; r < list.ListCount(); ++r)
            for (int c = 0; c < list.ColumnCount(); ++c)
                texts << list.Cell(r, c);
        return texts.join(QLatin1Char(','));
    };

    quint64 revision = list.Revision();
    const auto grew = [&] {
        const bool grown = list.Revision() > revision;
        revision = list.Revision();
        return grown;
    };
    list.AddRow(QStringLiteral("09"));
    list.AddRow(QStringList { "03", "x", "y", "too many" });
    QVERIFY(grew());
    std::vector<QStringList> batch;
    for (int r = 0; r < 5; ++r)
        batch.push_back(QStringList { QStringLiteral("%1").arg(20 - r), QStringLiteral("b") });
    list.AddRows(std::move(batch));
    QVERIFY(grew());
    QTRY_COMPARE(list.model()->rowCount(), 7); // announced in a batch
    QCOMPARE(shown(), held());
    QCOMPARE(held(), QStringLiteral("09,,,03,x,y,20,b,,19,b,,18,b,,17,b,,16,b,"));

    list.setListIndex(2);
    list.RemoveRow(0);
    QVERIFY(grew());
    QCOMPARE(list.ListIndex(), 1);
    list.AddRow(QStringLiteral("01")); // not yet announced when the next removal comes
    list.RemoveRow(3);
    QCOMPARE(shown(), held());
    QCOMPARE(held(), QStringLiteral("03,x,y,20,b,,19,b,,17,b,,16,b,,01,,"));

    list.Sort(0);
    QVERIFY(grew());
    QCOMPARE(shown(), QStringLiteral("01,,,03,x,y,16,b,,17,b,,19,b,,20,b,"));
    QCOMPARE(list.Cell(list.ListIndex(), 0), QStringLiteral("20")); // the selected row moved with the sort
    list.setColumnSortDirection(0, -1);
    list.Sort(0);
    QVERIFY(grew());
    QCOMPARE(shown(), QStringLiteral("20,b,,19,b,,17,b,,16,b,,03,x,y,01,,"));

    list.setCell(1, 0, QStringLiteral("19")); // the same text: nothing changed
    QVERIFY(!grew());
    list.setCell(1, 0, QStringLiteral("18")); // a rewritten cell: a position may now name another set
    QVERIFY(grew());
    list.setCell(1, 2, QStringLiteral("1等"));
    QVERIFY(grew());
    list.setCell(99, 0, QStringLiteral("x")); // outside the rows: nothing
    QVERIFY(!grew());
    QCOMPARE(shown(), QStringLiteral("20,b,,18,b,1等,17,b,,16,b,,03,x,y,01,,"));

    list.setColumnCount(2);
    QCOMPARE(shown(), held());
    list.DeleteAllRows();
    QVERIFY(grew());
    QCOMPARE(list.model()->rowCount(), 0);
    QCOMPARE(list.ListIndex(), -1);
    list.AddRows({ QStringList { "a" }, QStringList { "b" } });
    list.RemoveRow(0);
    QCOMPARE(shown(), QStringLiteral("b,"));

    // A whole column in one write, a heading, and rows put in place of every row.
    list.AddRow(QStringList { "c", "d" });
    list.Flush();
    const QString texts[] = { QStringLiteral("1等"), QString() };
    const std::uint8_t choice[] = { 1, 0 };
    list.SetColumn(1, texts, choice);
    QVERIFY(grew());
    QCOMPARE(shown(), QStringLiteral("b,,c,1等"));
    list.setHeading(1, QStringLiteral("B"));
    QCOMPARE(list.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("B"));
    list.setListIndex(1);
    RowStore replacement(3);
    replacement.append(QStringList { "x", "y", "z" });
    replacement.append(QStringList { "u" });
    replacement.append(QStringList { "v", "w" });
    list.ReplaceRows(std::move(replacement));
    QVERIFY(grew());
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(shown(), held());
    QCOMPARE(held(), QStringLiteral("x,y,u,,v,w")); // fitted to the list's two columns
}

// A selection shows the rows at once; rows appended right after it reach the view with the next batch, not at the
// next turn of the event loop (a request made before the selection must not flush them early).
void TestListBox::rowsAfterAnEarlyShowWaitForTheNextBatch()
{
    platform::ListBox list;
    list.setColumnCount(2);
    list.AddRow(QStringLiteral("01"));
    list.setListIndex(0);
    QElapsedTimer sinceShown;
    sinceShown.start();
    QCOMPARE(list.model()->rowCount(), 1);
    for (int r = 2; r <= 6; ++r)
        list.AddRow(QStringLiteral("0%1").arg(r));
    QCoreApplication::processEvents();
    if (sinceShown.elapsed() < 80) // a batch is due 100 ms after the last one
        QCOMPARE(list.model()->rowCount(), 1);
    QTRY_COMPARE(list.model()->rowCount(), 6);
}

namespace {

// The pixels of one cell as the list paints it.
QImage cellPixels(ListBox& list, int row, int column, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    list.paintCell(&painter, QRect(QPoint(0, 0), size), row, column, false);
    return image;
}

// The pixels of the same cell with the whole of `text` drawn into it, where the cell draws its text: on white, two
// pixels in, on a baseline that centres the font's height, clipped to the cell.
QImage wholeTextPixels(const ListBox& list, const QString& text, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    painter.setPen(Qt::black);
    painter.setFont(list.font());
    const QFontMetrics fm(list.font());
    if (!text.trimmed().isEmpty())
        painter.drawText(QPoint(2, (size.height() + fm.ascent() - fm.descent()) / 2), text);
    return image;
}

} // namespace

void TestListBox::longTextPaintsOnlyWhatFits_data()
{
    zelvo::test::addLongTextRows();
}

// A cell draws the part of its text that can show: a text of millions of characters costs what a short one costs, and
// the cell shows what the whole text would show in it (every text up to a few thousand characters, and any text of
// plain left-to-right characters). The text itself is kept whole.
void TestListBox::longTextPaintsOnlyWhatFits()
{
    QFETCH(QString, text);
    QFETCH(bool, exact);
    ListBox list;
    list.setColumnCount(5);
    list.setColumnWidths(QStringLiteral("60,16,1,400,25"));
    list.setGridLines(false, false);
    list.AddRow(QStringList { text, text, text, text, text });
    for (const QString& family : zelvo::test::longTextFamilies()) {
        QFont font = list.font();
        font.setFamily(family);
        list.setFont(font);
        for (int column = 0; column < 5; ++column) {
            const QString where = QStringLiteral("%1, column %2").arg(family).arg(column);
            const QSize size(list.columnWidth(column), 16);
            zelvo::test::LaidOutCharacters laidOut(size);
            {
                QPainter painter(&laidOut);
                list.paintCell(&painter, QRect(QPoint(0, 0), size), 0, column, false);
            }
            QVERIFY2(laidOut.count() <= platform::kWholeTextLength + 2, qPrintable(where));
            if (exact) {
                // As in the label's test, the compared paints are each a glyph's second.
                cellPixels(list, 0, column, size);
                wholeTextPixels(list, text, size);
                QVERIFY2(cellPixels(list, 0, column, size) == wholeTextPixels(list, text, size), qPrintable(where));
            }
        }
    }
    QCOMPARE(list.Cell(0, 0), text);
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
