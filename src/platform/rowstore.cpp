#include "rowstore.h"

#include "services.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace platform {

namespace cellcode {

    namespace {
        const std::array<QString, 256>& codeTexts()
        {
            static const std::array<QString, 256> texts = [] {
                std::array<QString, 256> t;
                for (int v = 0; v < 100; ++v)
                    t[twoDigit(v)] = QString(QChar(u'0' + v / 10)) + QChar(u'0' + v % 10);
                for (int v = 0; v < 10; ++v)
                    t[size_t(kOneDigitFirst + v)] = QString(QChar(u'0' + v));
                return t;
            }();
            return texts;
        }

    } // namespace

    const QString& codeText(CellCode code)
    {
        return codeTexts()[code];
    }

    int codeUtf8(CellCode code, char* out)
    {
        const int v = numberOf(code);
        if (v < 0)
            return 0;
        if (code < kOneDigitFirst) {
            out[0] = char('0' + v / 10);
            out[1] = char('0' + v % 10);
            return 2;
        }
        out[0] = char('0' + v);
        return 1;
    }

} // namespace cellcode

// --- RowStore ---

namespace {

    // The longest text kept as a word.
    constexpr qsizetype kLongestWord = 8;

    // The cells of a row of `columns` cells: the ones beyond dropped, the missing ones "".
    QStringList fitted(const QStringList& cells, int columns)
    {
        QStringList row = cells.mid(0, columns);
        while (row.size() < columns)
            row.append(QString());
        return row;
    }

} // namespace

RowStore::RowStore(int columns)
    : m_columns(std::max(1, columns))
{
}

qint64 RowStore::rowBytes(int columns)
{
    // The codes; the index of the row's verbatim copy (kept for every row once one row has a copy); the key's share
    // of the table made for the rows.
    return qint64(columns) + qint64(sizeof(std::int32_t)) + qint64(PackedSetCounts::bytesPerKey());
}

qint64 RowStore::verbatimRowBytes(int columns)
{
    // The array of the row's cells as the allocator rounds it (a header, 24 bytes a cell, the allocator's own word),
    // and its slot in m_verbatimRows.
    return (16 + 24 * qint64(columns) + 8 + 15) / 16 * 16 + qint64(sizeof(QStringList));
}

const QString& RowStore::wordText(CellCode code) const
{
    static const QString none;
    const int i = code - cellcode::kWordFirst;
    return i >= 0 && i < m_words.size() ? m_words.at(i) : none;
}

QString RowStore::cell(int row, int column) const
{
    const CellCode c = code(row, column);
    if (c < cellcode::kWordFirst)
        return cellcode::codeText(c);
    if (c == cellcode::kVerbatim)
        return m_verbatimRows[size_t(m_verbatimOf[size_t(row)])].at(column);
    return wordText(c);
}

QStringList RowStore::rowCells(int row) const
{
    QStringList cells;
    if (row < 0 || row >= m_rows)
        return cells;
    cells.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        cells.append(cell(row, c));
    return cells;
}

double RowStore::value(int row, int column) const
{
    const CellCode c = code(row, column);
    const int v = cellcode::numberOf(c);
    if (v >= 0)
        return v;
    if (c == cellcode::kEmpty)
        return 0;
    return Val(cell(row, column));
}

int RowStore::textNumber(int row, int column) const
{
    return CInt(Val(cell(row, column)));
}

RowStore::SetTexts::SetTexts(const QStringList& texts, int count)
    : m_texts(texts.mid(0, std::max(0, count)))
    , m_count(std::max(0, count))
{
    while (m_texts.size() < m_count)
        m_texts.append(QString());
    // A number text or "" has the same code in every store, and no other text has it.
    m_coded = m_count <= kMostCoded;
    for (int c = 0; c < m_count && m_coded; ++c) {
        m_codes[size_t(c)] = cellcode::numberCode(m_texts.at(c));
        m_coded = m_codes[size_t(c)] != cellcode::kVerbatim;
    }
}

RowStore::SetTexts::SetTexts(std::span<const CellCode> codes)
    : m_count(int(std::min<size_t>(codes.size(), kMostCoded)))
    , m_coded(true)
{
    std::copy_n(codes.begin(), m_count, m_codes.begin());
}

bool RowStore::rowHolds(int row, const SetTexts& set) const
{
    if (row < 0 || row >= m_rows)
        return false;
    for (int c = 0; c < set.count(); ++c) {
        if (!cellHolds(row, c, set))
            return false;
    }
    return true;
}

CellCode RowStore::encode(const QString& text)
{
    const CellCode number = cellcode::numberCode(text);
    if (number != cellcode::kVerbatim)
        return number;
    // Only short texts become words: the table is for the few texts a list writes again and again. A longer text
    // is not looked up, so a field of millions of characters is never hashed.
    if (text.size() > kLongestWord)
        return cellcode::kVerbatim;
    const auto it = m_wordCodes.constFind(text);
    if (it != m_wordCodes.cend())
        return it.value();
    if (m_words.size() >= cellcode::kWords)
        return cellcode::kVerbatim;
    const CellCode code = CellCode(cellcode::kWordFirst + m_words.size());
    m_words.append(text);
    m_wordCodes.insert(text, code);
    return code;
}

void RowStore::makeVerbatim(int row)
{
    if (m_verbatimOf.empty())
        m_verbatimOf.assign(size_t(m_rows), -1);
    std::int32_t& index = m_verbatimOf[size_t(row)];
    if (index >= 0)
        return;
    QStringList cells = rowCells(row);
    index = std::int32_t(m_verbatimRows.size());
    m_verbatimRows.push_back(std::move(cells));
}

QString& RowStore::verbatimCell(int row, int column)
{
    makeVerbatim(row);
    return m_verbatimRows[size_t(m_verbatimOf[size_t(row)])][column];
}

void RowStore::setColumns(int columns)
{
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    std::vector<CellCode> codes(size_t(m_rows) * size_t(columns), cellcode::kEmpty);
    const int kept = std::min(columns, m_columns);
    for (int r = 0; r < m_rows; ++r)
        std::copy_n(rowCodes(r), kept, codes.begin() + ptrdiff_t(size_t(r) * size_t(columns)));
    for (QStringList& cells : m_verbatimRows) {
        if (!cells.isEmpty()) // empty: a removed row's place
            cells = fitted(cells, columns);
    }
    m_codes = std::move(codes);
    m_columns = columns;
    m_keys.made = false;
    ++m_revision;
}

void RowStore::reserve(qsizetype rows)
{
    m_codes.reserve(size_t(rows) * size_t(m_columns));
    // Keys made later get the room as well: a table that grows while rows are appended one by one moves every key.
    m_reservedRows = std::max<qsizetype>(m_reservedRows, rows);
    if (m_keys.made)
        m_keys.packed.reserve(size_t(rows));
}

void RowStore::append(const QStringList& cells)
{
    const size_t start = m_codes.size();
    m_codes.resize(start + size_t(m_columns), cellcode::kEmpty);
    if (!m_verbatimOf.empty())
        m_verbatimOf.push_back(-1);
    ++m_rows;
    bool verbatim = false;
    const int given = int(std::min<qsizetype>(cells.size(), m_columns));
    for (int c = 0; c < given; ++c) {
        const CellCode code = encode(cells.at(c));
        m_codes[start + size_t(c)] = code;
        verbatim = verbatim || code == cellcode::kVerbatim;
    }
    if (verbatim) {
        if (m_verbatimOf.empty())
            m_verbatimOf.assign(size_t(m_rows), -1);
        m_verbatimOf.back() = std::int32_t(m_verbatimRows.size());
        m_verbatimRows.push_back(fitted(cells, m_columns));
    }
    addKey(m_rows - 1);
    ++m_revision;
}

void RowStore::appendCodes(std::span<const CellCode> codes)
{
    const size_t start = m_codes.size();
    m_codes.resize(start + size_t(m_columns), cellcode::kEmpty);
    std::copy_n(codes.begin(), std::min<size_t>(codes.size(), size_t(m_columns)), m_codes.begin() + ptrdiff_t(start));
    if (!m_verbatimOf.empty())
        m_verbatimOf.push_back(-1);
    ++m_rows;
    // Number codes only (no word, no kVerbatim): the row keeps no verbatim copy, and its key is its packed codes.
    if (m_keys.made)
        m_keys.packed.add(packedKey(rowCodes(m_rows - 1)));
    ++m_revision;
}

void RowStore::remove(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    removeKey(row);
    const auto first = m_codes.begin() + ptrdiff_t(size_t(row) * size_t(m_columns));
    m_codes.erase(first, first + m_columns);
    if (!m_verbatimOf.empty()) {
        const std::int32_t index = m_verbatimOf[size_t(row)];
        if (index >= 0)
            m_verbatimRows[size_t(index)] = QStringList(); // its place stays, so the other rows' indexes hold
        m_verbatimOf.erase(m_verbatimOf.begin() + row);
    }
    --m_rows;
    ++m_revision;
}

void RowStore::clear()
{
    m_codes = {};
    m_verbatimOf = {};
    m_verbatimRows = {};
    m_words.clear();
    m_wordCodes.clear();
    m_rows = 0;
    m_keys.clear();
    m_reservedRows = 0;
    ++m_revision;
}

bool RowStore::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return false;
    if (cell(row, column) == text)
        return false;
    writeCell(row, column, encode(text), text);
    ++m_revision;
    return true;
}

void RowStore::writeCell(int row, int column, CellCode code, const QString& text)
{
    const bool keyCell = m_keys.made && column < m_keyColumns;
    if (keyCell)
        removeKey(row);
    CellCode& slot = m_codes[size_t(row) * size_t(m_columns) + size_t(column)];
    // A verbatim text is kept in the row's copy; a row that has a copy keeps it whole, whatever the cell's code.
    if (code == cellcode::kVerbatim || slot == cellcode::kVerbatim)
        verbatimCell(row, column) = text;
    slot = code;
    if (keyCell)
        addKey(row);
}

void RowStore::setColumn(int column, std::span<const QString> texts, std::span<const std::uint8_t> choice)
{
    if (column < 0 || column >= m_columns)
        return;
    std::vector<CellCode> codes(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        codes[i] = encode(texts[i]);
    const int rows = int(std::min<size_t>(choice.size(), size_t(m_rows)));
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t which = choice[size_t(r)];
        if (which >= codes.size())
            continue;
        const CellCode code = codes[which];
        if (code != cellcode::kVerbatim && m_codes[size_t(r) * size_t(m_columns) + size_t(column)] == code)
            continue;
        writeCell(r, column, code, texts[which]);
    }
    ++m_revision;
}

std::vector<int> RowStore::sort(int column, bool descending)
{
    std::vector<int> order(static_cast<size_t>(m_rows));
    std::iota(order.begin(), order.end(), 0);
    if (column < 0 || column >= m_columns)
        return order;
    // The order of the codes' texts, so rows compare by a number; verbatim texts compare as texts.
    std::array<int, 256> rank {};
    {
        std::vector<int> codes;
        for (int c = 0; c < int(cellcode::kWordFirst); ++c)
            codes.push_back(c);
        for (int w = 0; w < m_words.size(); ++w)
            codes.push_back(cellcode::kWordFirst + w);
        auto textOf = [this](int c) -> const QString& {
            return c < cellcode::kWordFirst ? cellcode::codeText(CellCode(c)) : wordText(CellCode(c));
        };
        std::stable_sort(
            codes.begin(), codes.end(), [&](int a, int b) { return QString::compare(textOf(a), textOf(b)) < 0; });
        int r = 0;
        for (size_t i = 0; i < codes.size(); ++i) {
            if (i > 0 && QString::compare(textOf(codes[i - 1]), textOf(codes[i])) != 0)
                ++r;
            rank[size_t(codes[i])] = r;
        }
    }
    bool anyVerbatim = false;
    for (int r = 0; r < m_rows && !anyVerbatim; ++r)
        anyVerbatim = code(r, column) == cellcode::kVerbatim;
    if (!anyVerbatim) {
        // A counting sort by rank: stable, and linear in the rows.
        auto bucket = [&](int r) { return descending ? 255 - rank[code(r, column)] : rank[code(r, column)]; };
        std::array<int, 257> start {};
        for (int r = 0; r < m_rows; ++r)
            ++start[size_t(bucket(r)) + 1];
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        for (int r = 0; r < m_rows; ++r)
            order[size_t(start[size_t(bucket(r))]++)] = r;
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const CellCode ca = code(a, column);
            const CellCode cb = code(b, column);
            int cmp = 0;
            if (ca != cellcode::kVerbatim && cb != cellcode::kVerbatim)
                cmp = rank[ca] - rank[cb];
            else
                cmp = QString::compare(cell(a, column), cell(b, column));
            return descending ? cmp > 0 : cmp < 0;
        });
    }
    std::vector<CellCode> codes(m_codes.size());
    std::vector<std::int32_t> verbatimOf(m_verbatimOf.empty() ? 0 : size_t(m_rows));
    for (int i = 0; i < m_rows; ++i) {
        std::copy_n(rowCodes(order[size_t(i)]), m_columns, codes.begin() + ptrdiff_t(size_t(i) * size_t(m_columns)));
        if (!verbatimOf.empty())
            verbatimOf[size_t(i)] = m_verbatimOf[size_t(order[size_t(i)])];
    }
    m_codes = std::move(codes);
    m_verbatimOf = std::move(verbatimOf);
    ++m_revision; // the keys count the same rows
    return order;
}

// --- keys ---

void RowStore::setKeyColumns(int count)
{
    count = std::clamp(count, 0, 8);
    if (count == m_keyColumns)
        return;
    m_keyColumns = count;
    m_keys.clear();
}

RowStore::Key RowStore::keyOf(int row) const
{
    Key key;
    const int count = std::min(m_keyColumns, m_columns);
    const CellCode* codes = rowCodes(row);
    for (int c = 0; c < count && key.packed; ++c)
        key.packed = codes[c] != cellcode::kVerbatim;
    if (key.packed) {
        key.codes = packedKey(codes);
        return key;
    }
    // Cells joined by a line feed, which no cell holds: cells come from file lines or are generated.
    for (int c = 0; c < m_keyColumns; ++c) {
        if (c > 0)
            key.text += QLatin1Char('\n');
        if (c < m_columns)
            key.text += cell(row, c);
    }
    return key;
}

void RowStore::Keys::add(const Key& key)
{
    if (key.packed)
        packed.add(key.codes);
    else
        ++texts[key.text];
}

void RowStore::Keys::remove(const Key& key)
{
    if (key.packed) {
        packed.remove(key.codes);
        return;
    }
    const auto it = texts.find(key.text);
    if (it != texts.end() && --it.value() == 0)
        texts.erase(it);
}

void RowStore::Keys::clear()
{
    made = false;
    packed.clear();
    texts.clear();
}

void RowStore::addKey(int row)
{
    if (m_keys.made)
        m_keys.add(keyOf(row));
}

void RowStore::removeKey(int row)
{
    if (m_keys.made)
        m_keys.remove(keyOf(row));
}

void RowStore::buildKeys() const
{
    if (m_keys.made)
        return;
    m_keys.clear();
    m_keys.packed.reserve(size_t(std::max<qsizetype>(m_rows, m_reservedRows)));
    m_keys.made = true;
    for (int r = 0; r < m_rows; ++r)
        m_keys.add(keyOf(r));
}

bool RowStore::containsCodes(const CellCode* codes) const
{
    if (m_keyColumns == 0 || m_rows == 0)
        return false;
    buildKeys();
    return m_keys.packed.contains(packedKey(codes));
}

bool RowStore::containsSet(const QStringList& cells) const
{
    if (m_keyColumns == 0 || m_rows == 0)
        return false;
    buildKeys();
    // The texts as this store would keep them: a text that is no number code and no word here is kept verbatim.
    std::array<CellCode, 8> codes {};
    bool coded = true;
    for (int c = 0; c < m_keyColumns && c < m_columns && coded; ++c) {
        const QString text = c < cells.size() ? cells.at(c) : QString();
        CellCode code = cellcode::numberCode(text);
        if (code == cellcode::kVerbatim) {
            const auto it = m_wordCodes.constFind(text);
            if (it != m_wordCodes.cend())
                code = it.value();
        }
        codes[size_t(c)] = code;
        coded = code != cellcode::kVerbatim;
    }
    if (coded)
        return m_keys.packed.contains(packedKey(codes.data()));
    QString text;
    for (int c = 0; c < m_keyColumns; ++c) {
        if (c > 0)
            text += QLatin1Char('\n');
        if (c < m_columns && c < cells.size())
            text += cells.at(c);
    }
    return m_keys.texts.contains(text);
}

} // namespace platform
