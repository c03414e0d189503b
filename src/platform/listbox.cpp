#include "listbox.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "services.h"
#include "shown_text.h"

namespace platform {

namespace {

    quint64 cellKey(int row, int column)
    {
        return (quint64(quint32(row)) << 32) | quint32(column);
    }

    class CellDelegate : public QStyledItemDelegate {
    public:
        explicit CellDelegate(ListBox* list)
            : QStyledItemDelegate(list)
            , m_list(list)
        {
        }
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            m_list->paintCell(
                painter, option.rect, index.row(), index.column(), option.state.testFlag(QStyle::State_Selected));
        }

    private:
        ListBox* m_list;
    };

} // namespace

// One input event of the view. Qt's view may pass one gesture to the selection model more than once (a key sets the
// current row and then selects it): only its first request moves ListIndex, so Change runs once per gesture, and a
// Change that moves the selection elsewhere is not undone by the rest of the gesture.
struct ListBox::Gesture {
    explicit Gesture(ListBox* list)
        : m_list(list)
        , m_outer(std::exchange(list->m_gesture, this))
    {
    }
    ~Gesture() { m_list->m_gesture = m_outer; }
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    bool moved = false;

private:
    ListBox* m_list;
    Gesture* m_outer;
};

// While the list tells the view of changed rows, the view's own repairs of its selection (it selects a neighbour of
// a removed row) are no gesture: they are dropped, and the list shows ListIndex's row once the rows are in place.
struct ListBox::RowChange {
    explicit RowChange(ListBox* list)
        : m_list(list)
        , m_outer(std::exchange(list->m_changingRows, true))
    {
    }
    ~RowChange() { m_list->m_changingRows = m_outer; }
    RowChange(const RowChange&) = delete;
    RowChange& operator=(const RowChange&) = delete;

private:
    ListBox* m_list;
    bool m_outer;
};

// The view's selection model. The list writes through it while it shows ListIndex; every other request comes from
// the view (a gesture) and is handed to the list, which selects the row or drops the request.
class ListSelection : public QItemSelectionModel {
public:
    ListSelection(ListModel* model, ListBox* list)
        : QItemSelectionModel(model, list)
        , m_list(list)
    {
    }

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        if (m_list->m_updatingSelection) {
            QItemSelectionModel::select(selection, command);
            return;
        }
        if (!m_list->m_changingRows && selects(command))
            m_list->userRequested(singleRow(selection));
    }

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override
    {
        if (m_list->m_updatingSelection) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        // A current row without a selection (focus in, the first half of a click) leaves the current row on the
        // selected one.
        if (!m_list->m_changingRows && selects(command) && index.isValid())
            m_list->userRequested(index.row());
    }

private:
    static bool selects(SelectionFlags command)
    {
        return command.testFlag(Select) && !command.testFlag(Deselect) && !command.testFlag(Toggle);
    }
    // The one row a selection covers, or -1 when it covers none or several.
    static int singleRow(const QItemSelection& selection)
    {
        int row = -1;
        for (const QItemSelectionRange& range : selection) {
            if (range.top() != range.bottom() || (row != -1 && row != range.top()))
                return -1;
            row = range.top();
        }
        return row;
    }

    ListBox* m_list;
};

void Graphics::setForeColor(unsigned rgb)
{
    m_color = RGBColor(rgb);
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (m_painter)
        m_painter->fillRect(QRect(x, y, width, height), m_color);
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_owner->m_columns;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return m_owner->Cell(index.row(), index.column());
    return QVariant();
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_owner->Heading(section);
    return QVariant();
}

void ListModel::showRows(int total)
{
    if (m_shownRows == total)
        return;
    if (m_shownRows > total) {
        resetRows(total, [] {});
        return;
    }
    beginInsertRows(QModelIndex(), m_shownRows, total - 1);
    m_shownRows = total;
    endInsertRows();
}

void ListModel::cellChanged(int row, int column)
{
    if (row < m_shownRows) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, { Qt::DisplayRole });
    }
}

void ListModel::columnChanged(int column)
{
    if (m_shownRows > 0)
        emit dataChanged(index(0, column), index(m_shownRows - 1, column), { Qt::DisplayRole });
}

void ListModel::headingChanged(int column)
{
    emit headerDataChanged(Qt::Horizontal, column, column);
}

ListBox::ListBox(QWidget* parent)
    : QTableView(parent)
    , m_model(new ListModel(this))
    , m_flushTimer(new QTimer(this))
{
    m_model->setParent(this);
    m_flushTimer->setSingleShot(true);
    connect(m_flushTimer, &QTimer::timeout, this, [this] { flushRows(); });
    setModel(m_model);
    QItemSelectionModel* plain = selectionModel();
    setSelectionModel(new ListSelection(m_model, this));
    delete plain;
    setTabKeyNavigation(false); // Tab moves the focus on, not along the cells
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false); // the delegate draws grid lines and cell borders
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setMinimumSectionSize(10);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setFixedHeight(18);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { headingClicked(c); });
}

ListBox::~ListBox() = default;

void ListBox::setColumnCount(int count)
{
    RowChange change(this);
    m_model->resetRows(m_model->shownRows(), [&] {
        m_columns = std::max(1, count);
        m_store.setColumns(m_columns);
    });
    showSelection(); // the reset cleared the view's selection, not ListIndex
}

void ListBox::setColumnWidths(const QString& widths)
{
    const QStringList parts = widths.split(QLatin1Char(','));
    for (int c = 0; c < parts.size() && c < m_columns; ++c)
        setColumnWidth(c, parts[c].trimmed().toInt());
}

void ListBox::setHasHeading(bool on)
{
    horizontalHeader()->setVisible(on);
}

void ListBox::setHeading(int column, const QString& text)
{
    if (column < 0 || column >= m_columns)
        return;
    while (m_headings.size() <= column)
        m_headings.append(QString());
    m_headings[column] = text;
    m_model->headingChanged(column);
}

void ListBox::setGridLines(bool horizontal, bool vertical)
{
    m_gridH = horizontal;
    m_gridV = vertical;
    viewport()->update();
}

void ListBox::setTextSize(int size)
{
    QFont f = font();
    f.setPixelSize(size > 0 ? std::max(size + 1, 9) : 12);
    setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setDefaultSectionSize(std::max(14, f.pixelSize() + 5));
}

void ListBox::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(std::max(1, height));
}

void ListBox::setScrollBarVertical(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ListBox::scheduleFlush()
{
    if (m_flushTimer->isActive())
        return;
    // Telling the view of new rows lays out and repaints it: while a body appends rows one after another, do that
    // a few times a second, not at every turn of the event loop. The rows themselves are in place at once. One
    // timer serves every request, so a flush made early (a selection of a new row) leaves no older request behind
    // that would flush again at once.
    constexpr qint64 kFlushIntervalMs = 100;
    const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : kFlushIntervalMs;
    m_flushTimer->start(int(std::max<qint64>(0, kFlushIntervalMs - since)));
}

void ListBox::flushRows()
{
    m_flushTimer->stop();
    m_sinceFlush.start();
    const int total = m_store.rowCount();
    if (m_model->shownRows() == total)
        return;
    RowChange change(this);
    m_model->showRows(total);
}

void ListBox::AddRow(const QString& first)
{
    m_store.append(QStringList { first });
    scheduleFlush();
}

void ListBox::AddRow(const QStringList& cells)
{
    m_store.append(cells);
    scheduleFlush();
}

void ListBox::AddRowCodes(std::span<const CellCode> codes)
{
    m_store.appendCodes(codes);
    scheduleFlush();
}

void ListBox::AddRows(std::vector<QStringList>&& rows)
{
    m_store.reserve(m_store.rowCount() + qsizetype(rows.size()));
    for (const QStringList& r : rows)
        m_store.append(r);
    rows.clear();
    scheduleFlush();
}

void ListBox::ReplaceRows(RowStore&& rows)
{
    rows.setColumns(m_columns);
    rows.setKeyColumns(m_store.keyColumns());
    RowChange change(this);
    m_model->resetRows(rows.rowCount(), [&] {
        // The new rows' revisions count on from the old ones', so a position taken before never matches again.
        m_revisionBase += m_store.revision() + 1;
        std::swap(m_store, rows);
    });
    m_listIndex = -1;
    showSelection();
    rows = RowStore(); // the old rows go now, not with the caller's store
}

void ListBox::RemoveRow(int row)
{
    if (row < 0 || row >= ListCount())
        return;
    flushRows();
    RowChange change(this);
    m_model->removeRow(row, [&] { m_store.remove(row); });
    if (m_listIndex == row)
        m_listIndex = -1;
    else if (m_listIndex > row)
        --m_listIndex;
    showSelection();
}

void ListBox::DeleteAllRows()
{
    RowChange change(this);
    m_model->resetRows(0, [&] { m_store.clear(); });
    m_listIndex = -1;
    showSelection();
}

QString ListBox::Cell(int row, int column) const
{
    return m_store.cell(row, column);
}

void ListBox::setCell(int row, int column, const QString& text)
{
    // A rewritten cell advances the revision: a position taken earlier may name a row that now reads differently.
    if (!m_store.setCell(row, column, text))
        return;
    m_model->cellChanged(row, column);
}

void ListBox::SetColumn(int column, std::span<const QString> texts, std::span<const std::uint8_t> choice)
{
    if (column < 0 || column >= m_columns || ListCount() == 0)
        return;
    m_store.setColumn(column, texts, choice);
    m_model->columnChanged(column);
}

QStringList ListBox::RowCells(int row) const
{
    return m_store.rowCells(row);
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        return;
    m_listIndex = index;
    showSelection();
    if (Change)
        Guard(Change);
}

void ListBox::showSelection()
{
    // The current row follows the selected one, so the view's keys move from the row ListIndex names.
    const bool outer = std::exchange(m_updatingSelection, true);
    if (m_listIndex < 0) {
        selectionModel()->clear();
    } else {
        flushRows();
        const QModelIndex index = m_model->index(m_listIndex, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    m_updatingSelection = outer;
}

void ListBox::userRequested(int row)
{
    if (row < 0 || row >= ListCount())
        return;
    if (m_gesture) {
        if (m_gesture->moved)
            return;
        m_gesture->moved = true;
    }
    userSelected(row);
}

void ListBox::userSelected(int row)
{
    if (!isEnabled() || row < 0 || row >= ListCount() || row == m_listIndex)
        return;
    m_listIndex = row;
    showSelection();
    if (Change)
        Guard(Change);
}

bool ListBox::event(QEvent* e)
{
    Gesture gesture(this);
    return QTableView::event(e);
}

bool ListBox::viewportEvent(QEvent* e)
{
    // Enabled or disabled, the cells read and look the same but for the selected row's highlight, which the list's
    // own change repaints with the area no cell covers: the viewport does not paint every row again (a Jump & Choice
    // run disables the list at its start and enables it at its end).
    if (e->type() == QEvent::EnabledChange)
        return true;
    Gesture gesture(this);
    return QTableView::viewportEvent(e);
}

void ListBox::changeEvent(QEvent* e)
{
    if (e->type() != QEvent::EnabledChange) {
        QTableView::changeEvent(e);
        return;
    }
    // The list's own area holds the viewport: only the frame around it is painted again here. The heading and the
    // scroll bar are enabled or disabled with the list and paint themselves.
    update(QRegion(rect()).subtracted(viewport()->geometry()));
    showEnabledState();
#if QT_CONFIG(accessibility)
    QAccessible::State state;
    state.disabled = true;
    QAccessibleStateChangeEvent changed(this, state);
    QAccessible::updateAccessibility(&changed);
#endif
}

void ListBox::focusOutEvent(QFocusEvent* e)
{
    // The item view paints every row again when it loses the focus, for a focus frame this list does not draw: the
    // rows look the same with and without the focus. A list that is disabled while it has the focus loses it.
    QAbstractScrollArea::focusOutEvent(e);
}

void ListBox::showEnabledState()
{
    // Where no cell lies (below the last row, right of the last column) the viewport shows its palette's base colour,
    // which differs between the enabled and the disabled list; no cell is painted for that area.
    const int cellsRight = horizontalHeader()->length() - horizontalHeader()->offset();
    const int cellsBottom = verticalHeader()->length() - verticalHeader()->offset();
    viewport()->update(QRegion(viewport()->rect()).subtracted(QRect(0, 0, cellsRight, cellsBottom)));
    // The cells paint their own colours but for the selected row's highlight.
    if (m_listIndex < 0 || m_listIndex >= m_model->shownRows())
        return;
    const QRect row = visualRect(m_model->index(m_listIndex, 0));
    viewport()->update(QRect(0, row.top(), viewport()->width(), row.height()));
}

int ListBox::rowsPerPage() const
{
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    flushRows(); // a key may go to rows appended since the view was last told of them
    const int last = ListCount() - 1;
    if (last < 0)
        return QModelIndex();
    const int from = m_listIndex; // -1: nothing selected yet, so Down and PageDown count from before row 0
    int to = from;
    switch (action) {
    case MoveUp:
        to = from - 1;
        break;
    case MoveDown:
        to = from + 1;
        break;
    case MovePageUp:
        to = from - rowsPerPage();
        break;
    case MovePageDown:
        to = from + rowsPerPage();
        break;
    case MoveHome:
        to = 0;
        break;
    case MoveEnd:
        to = last;
        break;
    default: // Left, Right, Next, Previous: the row stays
        break;
    }
    return m_model->index(std::clamp(to, 0, last), 0);
}

void ListBox::keyboardSearch(const QString& search)
{
    flushRows();
    QTableView::keyboardSearch(search);
}

void ListBox::setCellBorderLeft(int row, int column, int style)
{
    m_borderLeft.insert(cellKey(row, column), style);
    viewport()->update();
}

void ListBox::setCellBorderBottom(int row, int column, int style)
{
    m_borderBottom.insert(cellKey(row, column), style);
    viewport()->update();
}

void ListBox::setColumnSortDirection(int column, int direction)
{
    m_sortDirections.insert(column, direction);
}

void ListBox::headingClicked(int column)
{
    if (column < 0 || column >= m_columns)
        return;
    bool handled = false;
    if (SortColumn)
        Guard([&] { handled = SortColumn(column); });
    if (handled)
        return;
    // A second click on the sorted column turns the order round.
    if (m_sortedColumn == column)
        m_sortDirections.insert(column, ColumnSortDirection(column) == -1 ? 1 : -1);
    else if (ColumnSortDirection(column) == 0)
        m_sortDirections.insert(column, 1);
    Sort(column);
}

void ListBox::Sort(int column)
{
    if (column < 0 || column >= m_columns)
        return;
    flushRows();
    const bool descending = ColumnSortDirection(column) == -1;
    // The view may read the rows until the reset begins: they are moved only after that.
    RowChange change(this);
    int newIndex = -1;
    m_model->resetRows(m_model->shownRows(), [&] {
        const std::vector<int> order = m_store.sort(column, descending);
        for (size_t i = 0; i < order.size() && m_listIndex >= 0; ++i) {
            if (order[i] == m_listIndex) {
                newIndex = int(i);
                break;
            }
        }
    });
    m_sortedColumn = column;
    m_listIndex = newIndex;
    showSelection();
}

void ListBox::paintCell(QPainter* painter, const QRect& rect, int row, int column, bool selected)
{
    painter->save();
    painter->setClipRect(rect);
    painter->translate(rect.topLeft());
    Graphics g(painter, rect.width(), rect.height());
    painter->fillRect(QRect(0, 0, rect.width(), rect.height()), Qt::white);
    bool skipText = false;
    if (CellBackgroundPaint)
        Guard([&] { skipText = CellBackgroundPaint(g, row, column); });
    if (selected) {
        QColor hl(0x3A, 0x6E, 0xC8);
        painter->fillRect(QRect(0, 0, rect.width(), rect.height()), isEnabled() ? hl : hl.lighter(140));
    }
    if (!skipText) {
        // Most cells of long lists are short numbers and many are blank: skip the blank ones and draw the rest
        // at a computed baseline, without the layout pass of a rectangle-aligned text.
        // A loaded list may hold a field of millions of characters: only the part that can show is laid out.
        const QString shown = shownPart(m_store.cell(row, column), rect.width());
        if (!shown.trimmed().isEmpty()) {
            painter->setPen(selected ? Qt::white : Qt::black);
            painter->setFont(font());
            const QFontMetrics fm(font());
            const int baseline = (rect.height() + fm.ascent() - fm.descent()) / 2;
            painter->drawText(QPoint(2, baseline), shown);
        }
    }
    if (m_gridH || m_gridV) {
        // Grid lines as thin fills: cheaper than pen strokes for hundreds of cells.
        const QColor gridColor(0xC8, 0xC8, 0xC8);
        if (m_gridH)
            painter->fillRect(0, rect.height() - 1, rect.width(), 1, gridColor);
        if (m_gridV)
            painter->fillRect(rect.width() - 1, 0, 1, rect.height(), gridColor);
    }
    int left = m_borderLeft.value(cellKey(row, column), 0);
    if (left > 1) // inside the cell: a line on its edge would lose half its width to the clip
        painter->fillRect(0, 0, left >= 3 ? 2 : 1, rect.height(), Qt::black);
    int bottom = m_borderBottom.value(cellKey(row, column), 0);
    if (bottom > 1) {
        painter->setPen(QPen(Qt::black, bottom >= 3 ? 2 : 1));
        painter->drawLine(0, rect.height() - 1, rect.width(), rect.height() - 1);
    }
    painter->restore();
}

} // namespace platform
