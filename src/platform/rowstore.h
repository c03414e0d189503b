#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "packed_set_counts.h"

// The rows of a list, widget-free. A list of sets can hold every set of a game (millions of rows), so a cell is kept
// as one byte: the lists' cells are nearly all number texts, grade texts or empty. A text that has no byte of its own
// is kept verbatim beside the bytes, so every text reads back exactly as it was written.
namespace platform {

using CellCode = std::uint8_t;

namespace cellcode {

    constexpr CellCode kEmpty = 0; // ""
    constexpr CellCode kTwoDigitFirst = 1; // "00".."99": kTwoDigitFirst + value
    constexpr CellCode kOneDigitFirst = 101; // "0".."9": kOneDigitFirst + value
    constexpr CellCode kWordFirst = 111; // texts of the store's own word table ("1等", "ハズレ", " ")
    constexpr CellCode kVerbatim = 255; // the row's texts are kept beside the codes
    constexpr int kWords = kVerbatim - kWordFirst;

    // The code of a number 0..99 written with two digits ("07").
    constexpr CellCode twoDigit(int value)
    {
        return CellCode(kTwoDigitFirst + value);
    }
    // The value of a number code ("07" and "7" are 7); -1 for any other code.
    constexpr int numberOf(CellCode code)
    {
        if (code >= kTwoDigitFirst && code < kOneDigitFirst)
            return code - kTwoDigitFirst;
        if (code >= kOneDigitFirst && code < kWordFirst)
            return code - kOneDigitFirst;
        return -1;
    }
    // numberOf for every code, read with one load where rows are read by the million.
    inline constexpr std::array<std::int8_t, 256> kNumberOf = [] {
        std::array<std::int8_t, 256> t {};
        for (int c = 0; c < 256; ++c)
            t[size_t(c)] = std::int8_t(numberOf(CellCode(c)));
        return t;
    }();
    // The code of "", a one-digit or a two-digit number text; kVerbatim for any other text (words are the store's).
    // Inline: a list file's loader asks it for every cell of millions of lines.
    template <typename Unit> constexpr CellCode numberCodeOf(const Unit* data, qsizetype size)
    {
        auto digit = [](Unit c) { return c >= Unit('0') && c <= Unit('9'); };
        if (size == 0)
            return kEmpty;
        if (size == 1 && digit(data[0]))
            return CellCode(kOneDigitFirst + (data[0] - Unit('0')));
        if (size == 2 && digit(data[0]) && digit(data[1]))
            return twoDigit((data[0] - Unit('0')) * 10 + (data[1] - Unit('0')));
        return kVerbatim;
    }
    inline CellCode numberCode(QStringView text)
    {
        return numberCodeOf(text.utf16(), text.size());
    }
    inline CellCode numberCode(QByteArrayView utf8)
    {
        return numberCodeOf(utf8.data(), utf8.size());
    }
    // The shared text of a number code (empty, numbers); empty for any other code.
    const QString& codeText(CellCode code);
    // The UTF-8 bytes of a number code's text: two, one or no bytes written to `out`; returns the count.
    int codeUtf8(CellCode code, char* out);

} // namespace cellcode

// The rows of one list. Every write goes through here and advances revision(), and the keys of the duplicate test
// are kept by the same writes, so nothing derived from the rows can fall behind them.
class RowStore {
public:
    explicit RowStore(int columns = 1);

    // --- Reading
    int rowCount() const { return m_rows; }
    int columns() const { return m_columns; }
    // Grows with every write that adds, removes, reorders or changes a row.
    quint64 revision() const { return m_revision; }
    // "" outside the rows.
    QString cell(int row, int column) const;
    QStringList rowCells(int row) const; // every cell; empty outside the rows
    // The code of a cell (kEmpty outside); a word's code or kVerbatim say: read the text with cell().
    CellCode code(int row, int column) const
    {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns
            ? m_codes[size_t(row) * size_t(m_columns) + size_t(column)]
            : cellcode::kEmpty;
    }
    // The codes of a row, columns() of them (row must be valid).
    const CellCode* rowCodes(int row) const { return m_codes.data() + size_t(row) * size_t(m_columns); }
    // The value of a cell as the runtime's Val reads it (0 for "", text and outside the rows).
    double value(int row, int column) const;
    // The numbers of one row's cells: a number code's value at once ("07" and "7" are 7), 0 for "" and outside the
    // rows, and any other text (a word, a verbatim text) read as the runtime reads it, CInt(Val(text)): " 7" and "7a"
    // read 7, "1等" 1, "abc" 0. Inline for the number cells, so loops over millions of rows (grading, the jump
    // searches) read them as fast as the codes themselves. Good until the next write to the store.
    class RowNumbers {
    public:
        int size() const { return m_columns; } // cells of the row; 0 outside the rows
        // Cell `column` of the row, 0 .. size()-1.
        int operator[](int column) const
        {
            const CellCode c = m_codes[column];
            if (const int v = cellcode::kNumberOf[c]; v >= 0) [[likely]]
                return v;
            return c == cellcode::kEmpty ? 0 : m_store->textNumber(m_row, column);
        }
        // Any column: 0 outside the row's cells.
        int at(int column) const { return unsigned(column) < unsigned(m_columns) ? (*this)[column] : 0; }

    private:
        friend class RowStore;
        // One compare: grading makes one for each of millions of rows, each of a few cells.
        RowNumbers(const RowStore* store, int row)
            : m_store(store)
            , m_row(row)
        {
            const bool inside = unsigned(row) < unsigned(store->m_rows);
            m_columns = inside ? store->m_columns : 0;
            m_codes = store->m_codes.data() + (inside ? size_t(row) * size_t(store->m_columns) : 0);
        }
        const RowStore* m_store;
        int m_row;
        int m_columns; // 0 outside the rows
        const CellCode* m_codes;
    };
    RowNumbers numbers(int row) const { return RowNumbers(this, row); }

    // The texts of one set, made once and matched against many rows (of any store): cells 0 .. count-1, compared
    // as text position by position ("7" is not "07"; a missing cell reads ""). When every text is a number text or
    // "" the match compares the cells' codes, which are then equal exactly when the texts are.
    class SetTexts {
    public:
        SetTexts(const QStringList& texts, int count);
        // A set given as the codes of its cells, as a generator makes them: number texts and "" only (no word, no
        // kVerbatim), at most 8 of them; matched by code.
        explicit SetTexts(std::span<const CellCode> codes);
        int count() const { return m_count; }

    private:
        friend class RowStore;
        static constexpr int kMostCoded = 8;
        QStringList m_texts; // count() texts; none when made from codes
        std::array<CellCode, kMostCoded> m_codes {};
        int m_count = 0;
        bool m_coded = false;
    };
    // Whether the cell reads text `column` of the set (column < set.count()); outside the rows a cell reads "".
    bool cellHolds(int row, int column, const SetTexts& set) const
    {
        return set.m_coded ? code(row, column) == set.m_codes[size_t(column)]
                           : cell(row, column) == set.m_texts.at(column);
    }
    // Whether the row holds the set in its first set.count() cells; false outside the rows.
    bool rowHolds(int row, const SetTexts& set) const;

    // The duplicate test: whether some row holds these texts in its first keyColumns() cells (cells beyond `cells`
    // read as ""). The keys are made when first asked for and kept by every write after that.
    void setKeyColumns(int count);
    int keyColumns() const { return m_keyColumns; }
    bool containsSet(const QStringList& cells) const;
    // The same for the codes of the first keyColumns() cells, none of them a word or kVerbatim.
    bool containsCodes(const CellCode* codes) const;

    // --- Writing
    // More columns read ""; fewer drop the cells beyond.
    void setColumns(int columns);
    void reserve(qsizetype rows);
    void append(const QStringList& cells); // cells beyond the row are "", beyond columns() dropped
    // Appends a row given as codes: `codes` holds up to columns() number codes (no word, no kVerbatim); the rest is "".
    void appendCodes(std::span<const CellCode> codes);
    void remove(int row);
    void clear();
    // False when the cell already read so (and nothing was written) or lies outside the rows.
    bool setCell(int row, int column, const QString& text);
    // Cell `column` of every row becomes texts[choice[row]]: a whole column in one write (grading).
    void setColumn(int column, std::span<const QString> texts, std::span<const std::uint8_t> choice);
    // Sorts the rows by the column's text (QString::compare), stably; returns the old position of each row in its
    // new order.
    std::vector<int> sort(int column, bool descending);

    // The bytes one row of `columns` number cells takes here, with its key once keys are made: for the memory budget.
    static qint64 rowBytes(int columns);
    // What a row that holds a text kept verbatim takes beyond rowBytes: its copy of every cell and its slot among
    // the copies (the texts' own heap not included).
    static qint64 verbatimRowBytes(int columns);

private:
    // The key of a row for the duplicate test: its key cells' codes packed, or, when one of them is kept verbatim,
    // their texts.
    struct Key {
        bool packed = true;
        PackedSet codes = 0;
        QString text;
    };
    // The keys of every row, made from the rows when first asked for (so a read may make them) and then kept by
    // every write.
    struct Keys {
        bool made = false;
        PackedSetCounts packed;
        QHash<QString, int> texts; // rows whose key cells are not all number codes
        void add(const Key& key);
        void remove(const Key& key);
        void clear();
    };

    CellCode encode(const QString& text); // a number code, a word (added when there is room) or kVerbatim
    // Writes a cell as `code` (`text` when that is kVerbatim), keeping the row's key; the revision is the caller's.
    void writeCell(int row, int column, CellCode code, const QString& text);
    const QString& wordText(CellCode code) const;
    int textNumber(int row, int column) const; // CInt(Val(cell))
    Key keyOf(int row) const;
    // The packed key of a row's key cells given as number codes (every kind of write and lookup packs alike).
    PackedSet packedKey(const CellCode* codes) const { return packSet(codes, std::min(m_keyColumns, m_columns)); }
    void addKey(int row);
    void removeKey(int row);
    void buildKeys() const;
    QString& verbatimCell(int row, int column);
    void makeVerbatim(int row);

    int m_columns = 1;
    int m_rows = 0;
    quint64 m_revision = 0;
    std::vector<CellCode> m_codes; // row-major, columns() per row
    // Rows that hold a verbatim cell: index into m_verbatimRows per row (-1 for none); empty while no row has one.
    std::vector<std::int32_t> m_verbatimOf;
    std::vector<QStringList> m_verbatimRows; // every cell of the row, as written
    QStringList m_words;
    QHash<QString, CellCode> m_wordCodes;

    int m_keyColumns = 0;
    qsizetype m_reservedRows = 0; // rows reserve() made room for
    mutable Keys m_keys;
};

} // namespace platform
