#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "game/game.h"
#include "platform/random.h"
#include "platform/rowstore.h"

namespace zelvo {

// Widget-free logic of the jump selection. The handlers and the two jump bodies read their controls, call these
// functions and write what they return into the controls. The searches read the main list's rows where they are,
// in its row store, and only the cells of the rows they draw; tests build a row store of their own rows.
namespace jump {

    // Random numbers come from a platform::RandomSource (uniform reals in [0, 1)), as the generator's do.

    // The jump condition: the index of the condition pop-up.
    enum Condition : int {
        None = 0, // "なし": any row
        Separator = 1, // the separator line: no condition, no draw
        Smallest = 2, // "最小": cell 0
        Any = 3, // "全て": any of cells 0 .. K-1
        Largest = 4, // "最大 ": cell K-1
    };

    inline const QString kNoMatch = QStringLiteral("該当なし");
    inline const QString kAlreadyChosen = QStringLiteral("既にチョイス");
    // The Jump & Choice label's two texts: the button tells a start from a stop by them. Both are stored with "&&".
    inline const QString kJumpChoiceIdle = QStringLiteral("ジャンプ&&チョイス");
    inline const QString kJumpChoiceRunning = QStringLiteral("ジャンプ&&チョイス ストップ");

    // --- Condition controls ----------------------------------------------------------------------------------------

    // What choosing a condition does to the target pop-up.
    struct TargetList {
        bool refill = false; // false: the pop-up keeps its items and selection (separator, no selection)
        QStringList items; // the new items: " " under "なし", number texts under the others
        int selected = 0; // the item the refill selects
    };
    TargetList targetList(const Game& g, int condition);

    // The target number for item `item` of the target pop-up under `condition`, or nullopt where the target stays as
    // it is ("なし", the separator, an item outside the list such as -1 while the items are replaced).
    std::optional<int> targetOf(const Game& g, int condition, int item);

    // Jump & Choice counter (count minus one) for item `item` of the count pop-up, or nullopt outside its items.
    std::optional<int> choiceCounterOf(int item);

    // --- Draw, condition test, search --------------------------------------------------------------------------------

    // One random row index of a list of `rowCount` rows: the integer part of u x rowCount, a result equal to the row
    // count taken as the last row. Always takes one number of the source; an empty list gives -1.
    int drawRow(int rowCount, const platform::RandomSource& random);

    // Cell text read as a number the way the jumps compare it, as the row store reads a cell
    // (platform::RowStore::numbers): "07" and "7" both read 7, a text with no number 0.
    int cellNumber(const QString& text);

    // Whether row `row` of the set rows meets the condition with the target, reading only the cells the condition
    // looks at. "なし" is met by every row; the separator and any other value by none. Cells missing from a short row
    // read as no number, which meets no target (targets are 1 or more).
    bool meets(const Game& g, const platform::RowStore& rows, int row, int condition, int target);

    enum class DrawEnd {
        Selected, // `row` is to be selected (under "なし" -1 on an empty list, which clears the selection)
        NoDraw, // nothing drawn: separator or no condition; the selection stays
        NoMatch, // the search gave up at this count: show "該当なし"; the selection stays
        Spent, // the budget had given up before: no draw and no message; the selection stays
    };

    struct Draw {
        DrawEnd end = DrawEnd::NoDraw;
        int row = -1;
    };

    // The draw of one jump, or of one Jump & Choice attempt, under `condition`:
    //   "なし": one draw, selected at once; the budget is not counted.
    //   "最小", "全て", "最大 ": the jump search. `budget` counts the passes of the searches of one jump, or of one
    //       wanted set in Jump & Choice; each pass raises it by one, and the pass that brings it to
    //       constants::kJumpDraws + 1 gives up without a draw, so at most constants::kJumpDraws draws are made. A
    //       budget already at or beyond that count is spent: no draw and no second message, so a set never searches
    //       again after its "該当なし" and never searches without bound.
    //   otherwise: no draw.
    // The search neither yields nor looks at a stop request: it is one uninterrupted piece of work. It reads nothing
    // of the list up front, only the cells of the rows it draws, so a first search on a list just loaded costs what
    // any other does.
    Draw jumpDraw(const Game& g, const platform::RowStore& rows, int condition, int target, int& budget,
        const platform::RandomSource& random);

    // --- Jump & Choice ---------------------------------------------------------------------------------------------

    // Counters of one wanted set, zeroed when a set begins and kept across its attempts.
    struct SetCounters {
        int budget = 0; // passes of the set's searches (see jumpDraw)
        int duplicates = 0; // attempts whose set was chosen already
        // Counts one duplicate; true at the one that ends the run with "既にチョイス".
        bool addDuplicate();
    };

    // The duplicate test against the chosen rows compares texts as the chosen list does (choice::sameSet): the body
    // walks the chosen list's rows in their store (platform::RowStore::rowHolds), the walk below asks
    // choice::holdsSet of the rows it keeps.

    // The shift of one ball: t = integer part of u x 8, 0 counted as 1 and 8 as 7, shift t - 4. So -3 comes twice as
    // often as each other shift; that bias is kept.
    int drawShift(const platform::RandomSource& random);
    // Cells 0 .. K-1 of the source row read as numbers (cellNumber).
    std::vector<int> sourceNumbers(const Game& g, const QStringList& row);
    // Whether shifted numbers all lie in 1 .. N and differ from each other.
    bool shiftFits(const Game& g, const std::vector<int>& numbers);
    // The chosen row of numbers that fit: two-digit texts in ascending text order.
    QStringList shiftedTexts(const std::vector<int>& numbers);

    // A shifted copy of the source row: shift tries (the source numbers read, every ball shifted in ball order) until
    // one fits, or nullopt after constants::kShiftTries failed tries: a row whose numbers can never fit 1 .. N with
    // distinct numbers (only a hand-edited list brings one) would otherwise be redrawn for ever. The copy is compared
    // with nothing: it may equal a chosen row or the source.
    std::optional<QStringList> shiftedCopy(
        const Game& g, const QStringList& source, const platform::RandomSource& random);

    // The copy a plain add makes: cells 0 .. K-1 exactly as they are (missing cells as "").
    QStringList plainCopy(const Game& g, const QStringList& source);

    // How a Jump & Choice run ends.
    enum class RunEnd {
        Completed, // every wanted set added: finish, then end block
        AlreadyChosen, // the duplicate limit of one set: "既にチョイス", finish, then end block
        Stopped, // the stop request seen at the head of an attempt: end block only
        NoSet, // an empty main list, or no selected row to test or add: end block only, no message
        ShiftGaveUp, // the shifted copy gave up: nothing added for that set, end block only, no message
    };

    struct RunInput {
        const platform::RowStore* rows = nullptr; // the main list's rows (none: an empty list)
        int selected = -1; // the main list's selection when the run starts
        std::vector<QStringList> chosen; // the chosen list when the run starts
        int condition = None;
        int target = 0;
        int counter = 0; // wanted sets minus one
        bool shift = false;
        std::function<bool()> stopRequested; // polled at the head of every attempt; empty: never
    };

    struct RunResult {
        RunEnd end = RunEnd::Completed;
        std::vector<QStringList> added; // rows appended to the chosen list, in order
        QStringList messages; // "該当なし" and "既にチョイス", in the order they are shown
        int selected = -1; // the main list's selection when the run ends
        int attempts = 0;
    };

    // One whole Jump & Choice run with no window and no yield: the walk the body makes, attempt by attempt, reading
    // the rows as the body does and taking every random number where the body takes it. A body run with the same seed
    // over the same rows must add the same rows and end the same way.
    RunResult walkJumpChoice(const Game& g, const RunInput& input, const platform::RandomSource& random);

} // namespace jump
} // namespace zelvo
