#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <span>
#include <vector>

#include "rowstore.h"

class QPainter;

namespace platform {

// The drawing surface of one cell, in the cell's own coordinates.
class Graphics {
public:
    Graphics(QPainter* painter, int width, int height)
        : m_painter(painter)
        , m_width(width)
        , m_height(height)
    {
    }
    void setForeColor(unsigned rgb);
    void setForeColor(const QColor& c) { m_color = c; }
    QColor ForeColor() const { return m_color; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void FillRect(int x, int y, int width, int height);
    QPainter* painter() const { return m_painter; } // null in tests that paint into nothing

private:
    QPainter* m_painter;
    int m_width;
    int m_height;
    QColor m_color = Qt::black;
};

class ListBox;

// The view's model of a ListBox: it reads the list's cells and headings, and tells the view of the rows the list
// has announced so far (appended rows are announced in batches). The list changes its rows only through the
// operations below, so the view is always told in the order Qt's models require.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListModel(ListBox* owner)
        : QAbstractTableModel()
        , m_owner(owner)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows the view has been told of.
    int shownRows() const { return m_shownRows; }
    // Tells the view that the list holds `total` rows now: the rows beyond those shown are inserted; fewer rows than
    // shown (a list that lost rows without telling) reset the view.
    void showRows(int total);
    // Runs `change` (which may change any row or the columns) inside one reset of the view, which reads nothing
    // meanwhile, and then shows `total` rows.
    template <typename Change> void resetRows(int total, Change&& change)
    {
        beginResetModel();
        change();
        m_shownRows = total;
        endResetModel();
    }
    // Runs `remove`, which removes shown row `row` from the list, inside the view's removal of that row.
    template <typename Remove> void removeRow(int row, Remove&& remove)
    {
        beginRemoveRows(QModelIndex(), row, row);
        remove();
        --m_shownRows;
        endRemoveRows();
    }
    // Repaints a changed cell, or every cell of a column, where the view shows it.
    void cellChanged(int row, int column);
    void columnChanged(int column);
    void headingChanged(int column);

private:
    ListBox* m_owner;
    int m_shownRows = 0;
};

// A list of text cells. Setting ListIndex from code runs Change at once, every time; a user's gesture runs Change
// when it changes the selection. Rows are appended in batches, so very long lists stay fast.
//
// The list alone writes the view's selection: every gesture of the view (click, drag, every navigation key, the
// keyboard search, Ctrl and Shift variants, select-all) reaches the selection model as a request, and a request
// that makes one row selected moves ListIndex there as a click does, with its Change; anything else (deselecting,
// toggling, several rows, a current row without a selection) is dropped. So the highlighted row is always the row
// ListIndex names, and no gesture deselects it. Keys move like any list's: Up/Down by a row, PageUp/PageDown by
// the rows the view shows, Home/End (with or without Ctrl) to the first and last row; Left/Right and Tab move no
// row (Tab moves the focus on). Typing selects the next row whose first cell starts with what was typed.
class ListBox : public QTableView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    std::function<void()> Change;
    // Runs for every painted cell before its text; return true to suppress the text.
    std::function<bool(Graphics& g, int row, int column)> CellBackgroundPaint;
    // Heading click: return false to let the list sort by that column.
    std::function<bool(int column)> SortColumn;

    // Geometry like the other controls.
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setHeight(int h) { resize(width(), h); }
    bool Enabled() const { return isEnabled(); }

    void setColumnCount(int count);
    int ColumnCount() const { return m_columns; }
    void setColumnWidths(const QString& widths); // "25,25,30"
    void setHasHeading(bool on);
    void setHeading(int column, const QString& text);
    QString Heading(int column) const { return m_headings.value(column); }
    void setGridLines(bool horizontal, bool vertical);
    void setTextSize(int size);
    void setScrollBarVertical(bool on);
    // Height of every row in pixels (the text size sets a default that fits its font).
    void setDefaultRowHeight(int height);

    int ListCount() const { return m_store.rowCount(); }
    int ListIndex() const { return m_listIndex; }
    void setListIndex(int index);

    void AddRow(const QString& first = QString());
    void AddRow(const QStringList& cells);
    // A row of number cells given as codes (the rest of the row is ""): what a generator appends, without a text.
    void AddRowCodes(std::span<const CellCode> codes);
    // Makes room for `rows` rows in all, so that rows appended one by one never move the rows held so far.
    void ReserveRows(int rows) { m_store.reserve(rows); }
    // Appends many rows with one notification of the view.
    void AddRows(std::vector<QStringList>&& rows);
    // Puts `rows` in place of every row (as DeleteAllRows and appending them would), keeping this list's column
    // count; nothing is selected afterwards. The stores are swapped, not copied, and the old rows are freed before
    // this returns. `rows` is fitted to the list's columns (a copy of its codes when its count differs) before the
    // view is told of anything, so a load built aside cannot fail half-way here.
    void ReplaceRows(RowStore&& rows);
    void RemoveRow(int row);
    void DeleteAllRows();
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Cell `column` of every row becomes texts[choice[row]], with one notification of the view.
    void SetColumn(int column, std::span<const QString> texts, std::span<const std::uint8_t> choice);
    QStringList RowCells(int row) const; // all cells of a row (an empty list outside the rows)
    // The rows as logic reads them; every write goes through the list.
    const RowStore& rows() const { return m_store; }
    // The duplicate test of rows().containsSet covers the first `count` cells.
    void setKeyColumns(int count) { m_store.setKeyColumns(count); }
    // Tells the view of every appended row now, instead of with the next batch.
    void Flush() { flushRows(); }

    // Borders of single cells, drawn inside the cell over its grid line: style 0 and 1 draw nothing, 2 a line one
    // pixel wide, 3 and above a line two pixels wide.
    void setCellBorderLeft(int row, int column, int style);
    void setCellBorderBottom(int row, int column, int style);

    void setColumnSortDirection(int column, int direction);
    int ColumnSortDirection(int column) const { return m_sortDirections.value(column, 0); }
    // Sorts the rows by the column's text, as a heading click does; keeps the selected row selected.
    void Sort(int column);
    int SortedColumn() const { return m_sortedColumn; }

    // Grows whenever rows are added, removed, replaced or reordered: a position taken earlier is still good only
    // while this is unchanged.
    quint64 Revision() const { return m_revisionBase + m_store.revision(); }

    void Refresh() { viewport()->update(); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // Draws one cell as the list would (used by the delegate and by tests that read painted colours).
    void paintCell(QPainter* painter, const QRect& rect, int row, int column, bool selected);

    // The keyboard search reaches rows appended since the view was last told of them.
    void keyboardSearch(const QString& search) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend class ListModel;
    friend class ListSelection;
    struct Gesture;
    struct RowChange;
    void flushRows();
    void scheduleFlush();
    void showSelection();
    void userRequested(int row);
    void userSelected(int row);
    void headingClicked(int column);
    // Repaints what being enabled or disabled changes in the viewport: the area no cell covers and the selected row.
    void showEnabledState();
    int rowsPerPage() const;

    ListModel* m_model;
    RowStore m_store;
    int m_columns = 1;
    QStringList m_headings;
    bool m_gridH = true;
    bool m_gridV = true;
    int m_listIndex = -1;
    QTimer* m_flushTimer; // runs while new rows wait to be shown
    QElapsedTimer m_sinceFlush;
    bool m_updatingSelection = false; // the list itself writes the view's selection
    Gesture* m_gesture = nullptr; // the input event being handled, if any
    bool m_changingRows = false; // the list is telling the view of changed rows
    QHash<quint64, int> m_borderLeft;
    QHash<quint64, int> m_borderBottom;
    QHash<int, int> m_sortDirections;
    int m_sortedColumn = -1;
    quint64 m_revisionBase = 0; // revisions of the stores that rows were replaced from
};

} // namespace platform
