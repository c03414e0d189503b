/*
 * Picks rows of the list at random for the jump and copies them into the chosen sets. A condition
 * compares the first cell, the last cell or any of cells 0 .. K-1 with a target number.
 * walkJumpChoice runs each set through jumpDraw, which spends a per-set draw budget, and skips
 * rows that holdsSet already finds among the chosen sets. It adds each row as it stands or with
 * every number moved by -3 .. +3.
 */
#include "jump.h"

#include <algorithm>

#include "choice/chosen_list.h"
#include "game/constants.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace zelvo::jump {

namespace {

    // The targets a condition offers, lowest to highest.
    struct TargetRange {
        int first = 0;
        int last = 0;
    };

    // Smallest offers 1 up to the constant's last target, Any offers every number of the game, and
    // Largest offers the game's upper band. None and unknown conditions offer no range.
    std::optional<TargetRange> targetRange(const Game& g, int condition)
    {
        switch (condition) {
        case Smallest:
            return TargetRange { 1, constants::kJumpSmallestLast };
        case Any:
            return TargetRange { 1, g.N };
        case Largest:
            return TargetRange { g.jumpLargestFrom, g.N };
        default:
            return std::nullopt;
        }
    }

    // A cell without copying it; a cell beyond a short row reads "", as it does in the list.
    const QString& cellOf(const QStringList& row, int column)
    {
        static const QString empty;
        return column < row.size() ? row.at(column) : empty;
    }

} // namespace

TargetList targetList(const Game& g, int condition)
{
    TargetList list;
    // None refills the list with one blank item. An unknown condition leaves refill false and the
    // list empty.
    if (condition == None) {
        list.refill = true;
        list.items = QStringList { QStringLiteral(" ") };
        return list;
    }
    const std::optional<TargetRange> range = targetRange(g, condition);
    if (!range)
        return list;
    list.refill = true;
    for (int n = range->first; n <= range->last; ++n)
        list.items << Game::numberText(n);
    // "最小" starts at its lowest target, "最大 " at its highest, "全て" at the game's own choice.
    const int start = condition == Smallest ? range->first : condition == Largest ? range->last : g.jumpAnyTarget;
    // This is the start target's index within the items. With first 30 and last 43, Largest
    // selects item 13, the text of 43, while Smallest always selects item 0.
    list.selected = start - range->first;
    return list;
}

std::optional<int> targetOf(const Game& g, int condition, int item)
{
    const std::optional<TargetRange> range = targetRange(g, condition);
    // Only item indexes 0 .. last - first are accepted; an index past the list, or a condition
    // without a range, gives no target.
    if (!range || item < 0 || item > range->last - range->first)
        return std::nullopt;
    return range->first + item;
}

std::optional<int> choiceCounterOf(int item)
{
    if (item < 0 || item >= int(constants::kJumpChoiceCounts.size()))
        return std::nullopt;
    // The stored value is one less than the set count because walkJumpChoice runs sets 0 ..
    // counter inclusive.
    return constants::kJumpChoiceCounts[size_t(item)] - 1;
}

int drawRow(int rowCount, const platform::RandomSource& random)
{
    double u = random();
    if (!(u >= 0.0))
        u = 0.0; // a source straying below [0, 1) still gives a row
    // A value below 0 or NaN counts as 0, and 1 or more is capped. With 10 rows, u = 0.95 and u =
    // 1.0 both give row 9; with no rows the result is -1.
    const int row = int(std::min(u * rowCount, double(rowCount)));
    return row >= rowCount ? rowCount - 1 : row;
}

int cellNumber(const QString& text)
{
    return platform::CInt(platform::Val(text));
}

namespace {

    // The condition test on cells 0 .. K-1 read as numbers by `numberAt(column)`, each read only when the condition
    // looks at it.
    template <typename NumberAt>
    Q_ALWAYS_INLINE bool meetsNumbers(const Game& g, int condition, int target, NumberAt numberAt)
    {
        switch (condition) {
        case None:
            return true;
        case Smallest:
            return numberAt(0) == target;
        case Any:
            for (int c = 0; c < g.K; ++c) {
                if (numberAt(c) == target)
                    return true;
            }
            return false;
        case Largest:
            return numberAt(g.K - 1) == target;
        default:
            return false;
        }
    }

    // The test of a row of the store, inlined into the search: a search is tens of thousands of these, each waiting
    // for its row to come from memory.
    Q_ALWAYS_INLINE bool meetsRow(const Game& g, const platform::RowStore& rows, int row, int condition, int target)
    {
        const platform::RowStore::RowNumbers numbers = rows.numbers(row);
        // Where the row holds all K cells (every list but a short one) they are read without a check per cell.
        if (numbers.size() >= g.K)
            return meetsNumbers(g, condition, target, [&](int c) { return numbers[c]; });
        return meetsNumbers(g, condition, target, [&](int c) { return numbers.at(c); });
    }

} // namespace

bool meets(const Game& g, const platform::RowStore& rows, int row, int condition, int target)
{
    return meetsRow(g, rows, row, condition, target);
}

Draw jumpDraw(const Game& g, const platform::RowStore& rows, int condition, int target, int& budget,
    const platform::RandomSource& random)
{
    const int rowCount = rows.rowCount();
    switch (condition) {
    case None:
        return { DrawEnd::Selected, drawRow(rowCount, random) };
    case Smallest:
    case Any:
    case Largest: {
        // The budget is shared across the calls for one set. Starting from 0, at most kJumpDraws
        // rows are tested, the call that runs out reports NoMatch once, and every later call with
        // the same budget returns Spent without drawing.
        const int giveUp = constants::kJumpDraws + 1;
        if (budget >= giveUp)
            return { DrawEnd::Spent, -1 };
        for (;;) {
            if (++budget >= giveUp)
                return { DrawEnd::NoMatch, -1 };
            const int row = drawRow(rowCount, random);
            if (row >= 0 && meetsRow(g, rows, row, condition, target))
                return { DrawEnd::Selected, row };
        }
    }
    default:
        return { DrawEnd::NoDraw, -1 };
    }
}

bool SetCounters::addDuplicate()
{
    return ++duplicates >= constants::kDuplicateDraws;
}

int drawShift(const platform::RandomSource& random)
{
    double u = random();
    if (!(u >= 0.0))
        u = 0.0;
    // u times 8 truncates to 0 .. 7, is clamped to 1 .. 7 and has 4 taken off, so shifts run -3 ..
    // +3 with -3 twice as likely. For example, u = 0.1 gives 0, clamped to 1, so the shift is -3.
    const int t = std::clamp(int(std::min(u * 8.0, 8.0)), 1, 7);
    return t - 4;
}

std::vector<int> sourceNumbers(const Game& g, const QStringList& row)
{
    std::vector<int> numbers(size_t(g.K));
    for (int c = 0; c < g.K; ++c)
        numbers[size_t(c)] = cellNumber(cellOf(row, c));
    return numbers;
}

bool shiftFits(const Game& g, const std::vector<int>& numbers)
{
    // A shifted set fits only if every number lies in 1 .. N and no two numbers are equal.
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] < 1 || numbers[i] > g.N)
            return false;
        for (size_t j = 0; j < i; ++j) {
            if (numbers[j] == numbers[i])
                return false;
        }
    }
    return true;
}

QStringList shiftedTexts(const std::vector<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << twoDigitText(QString::number(n));
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::optional<QStringList> shiftedCopy(const Game& g, const QStringList& source, const platform::RandomSource& random)
{
    // Each try starts again from the source numbers with fresh shifts; after kShiftTries misfits
    // the copy is given up.
    for (int failed = 0; failed < constants::kShiftTries; ++failed) {
        std::vector<int> numbers = sourceNumbers(g, source);
        for (int& n : numbers)
            n += drawShift(random);
        if (shiftFits(g, numbers))
            return shiftedTexts(numbers);
    }
    return std::nullopt;
}

QStringList plainCopy(const Game& g, const QStringList& source)
{
    QStringList copy;
    for (int c = 0; c < g.K; ++c)
        copy << cellOf(source, c);
    return copy;
}

RunResult walkJumpChoice(const Game& g, const RunInput& input, const platform::RandomSource& random)
{
    RunResult result;
    result.selected = input.selected;
    // The chosen sets are copied locally, so sets added earlier in this run also count as
    // duplicates while the caller's list stays as it was.
    std::vector<QStringList> chosen = input.chosen;
    static const platform::RowStore noRows;
    const platform::RowStore& rows = input.rows ? *input.rows : noRows;
    const int rowCount = rows.rowCount();
    for (int set = 0; set <= input.counter; ++set) {
        // Counters are fresh for each set, so each set gets the full draw budget and duplicate
        // allowance.
        SetCounters counters;
        for (;;) {
            if (input.stopRequested && input.stopRequested()) {
                result.end = RunEnd::Stopped;
                return result;
            }
            if (rowCount == 0) {
                result.end = RunEnd::NoSet;
                return result;
            }
            ++result.attempts;
            const Draw draw = jumpDraw(g, rows, input.condition, input.target, counters.budget, random);
            // A draw that selects nothing (NoMatch, Spent or NoDraw) leaves result.selected as it
            // was, either the input's selection or the previous set's row, and that row is tested
            // next. NoMatch also adds its message.
            if (draw.end == DrawEnd::NoMatch)
                result.messages << kNoMatch;
            if (draw.end == DrawEnd::Selected)
                result.selected = draw.row;
            if (result.selected < 0 || result.selected >= rowCount) {
                result.end = RunEnd::NoSet;
                return result;
            }
            const QStringList row = rows.rowCells(result.selected);
            // A row already chosen uses up one duplicate; at kDuplicateDraws the run ends,
            // otherwise another row is drawn.
            if (choice::holdsSet(chosen, row, g.K)) {
                if (counters.addDuplicate()) {
                    result.messages << kAlreadyChosen;
                    result.end = RunEnd::AlreadyChosen;
                    return result;
                }
                continue;
            }
            std::optional<QStringList> copy = input.shift ? shiftedCopy(g, row, random) : plainCopy(g, row);
            if (!copy) {
                result.end = RunEnd::ShiftGaveUp;
                return result;
            }
            chosen.push_back(*copy);
            result.added.push_back(std::move(*copy));
            break;
        }
    }
    result.end = RunEnd::Completed;
    return result;
}

} // namespace zelvo::jump
