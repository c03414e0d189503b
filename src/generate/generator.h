#pragma once

#include "game/game.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Widget-free logic of the two generator bodies. A body keeps one SetGenerator per run and walks the same steps as
// nextSet() below, yielding between them:
//
//   restart point:  SetCountTime_Func(); gen.restart(); if (Generate_Flag) -> run end;
//                   position mode: gen.drawPositions(), then mirror gen.flags() into SelectNumberButton(p).Value
//   attempt:        outcome = gen.positionAttempt() or gen.poolAttempt(pool)
//                   LimitExceeded -> restart point; Dropped -> next attempt
//                   Candidate -> checkCandidate(gen.candidate(), ...) == Accepted ? append : next attempt
//
// Every random number is taken exactly where the draws take it, so a seeded source gives the same sets with or
// without a window around the steps.
namespace zelvo {

// Uniform reals in [0, 1), like the runtime's Rnd.
using RandomSource = std::function<double()>;

// The three optional filters, read from their check boxes when a candidate reaches them.
struct GenerationFilters {
    bool pastFive = false; // old5Check
    bool gap = false; // JumpNumberCheck
    bool noConsecutive = false; // DoubleNumberCheck
};

enum class GenerationMode {
    Positions, // Generate: position-and-permutation draw
    RecentPool, // Gen25: every number from the recent-five pool
};

enum class CheckResult {
    Accepted,
    PastFive, // hit count outside 5..7
    Gap, // neighbours more than 6 apart
    Consecutive, // two consecutive numbers
    Duplicate, // equal in every cell to a listed row
    ColumnRepeat, // some column equals the last row's
    Malformed, // not K numbers of the game (cannot come from the draws)
};

// One candidate as the checks see it.
struct Candidate {
    std::vector<int> drawn; // numbers in the order the draw handed them on (unsorted)
    std::vector<int> numbers; // the same numbers, ascending
    QStringList texts; // number texts of `numbers` ("01" .. "37"): the cells of the set row
};

// The recent-five pool of matchBase_List: the main numbers of the five newest of the D recent draws, elements
// K*(D-5)+1 to K*D (15..49, 7..36, 1..25). Entries are read as numbers with the runtime's Val.
class RecentPool {
public:
    RecentPool() = default;
    RecentPool(const Game& game, const QStringList& matchBase);

    int first() const { return m_first; }
    int last() const { return m_last; }
    // Value of element i as a number (0 for an empty or missing entry, or one that holds no number).
    double value(int element) const;
    // Element i as a number of the game (1..N), or 0 when it holds anything else.
    int number(int element) const;

private:
    int m_first = 0;
    int m_last = -1;
    std::vector<double> m_values; // index element - first
    std::vector<int> m_numbers;
};

// The texts of cells 0..K-1 of every listed row, kept beside the list so that the duplicate test never reads widget
// cells. The owner adds every appended or loaded row and clears it whenever the list is emptied.
class ListedSets {
public:
    explicit ListedSets(int columns = 0)
        : m_columns(columns)
    {
    }

    void setColumns(int columns);
    int columns() const { return m_columns; }
    // Cells beyond the row read as "", as they do in the list.
    void add(const QStringList& cells);
    void remove(const QStringList& cells);
    bool contains(const QStringList& cells) const;
    void clear();
    int rowCount() const { return m_rows; }

    // Cells joined by a line feed, which no cell holds: cells come from file lines or are generated.
    static QString key(const QStringList& cells, int columns);

private:
    int m_columns = 0;
    int m_rows = 0;
    QHash<QString, int> m_keys; // key -> rows with that key
};

// Two-digit form of a number text: exactly "1".."9" gain a leading zero, every other text stays as it is.
QString twoDigitText(const QString& text);

// Pool entries whose value is one of the (distinct) numbers; a number drawn three times counts three.
int pastFiveHits(const std::vector<int>& numbers, const RecentPool& pool);
bool pastFiveHitsPass(int hits);
// Neighbouring numbers (ascending) at most kGapLimit apart; the distance to 1 and to N is not tested.
bool passesGapFilter(const std::vector<int>& numbers);
bool passesConsecutiveFilter(const std::vector<int>& numbers);
// True when some column c holds the same text in the candidate and in the last row (an empty row: none).
bool repeatsColumnOfLastRow(const QStringList& texts, const QStringList& lastRow);

// The chain in its order: filters switched on, then the duplicate and the column-repeat tests.
CheckResult checkCandidate(const Game& game, const Candidate& candidate, const GenerationFilters& filters,
    const RecentPool& pool, const ListedSets& listed, const QStringList& lastRow);

class SetGenerator {
public:
    enum class Outcome {
        Candidate, // candidate() holds a set for the checks
        Dropped, // the try failed before the checks; draw again
        LimitExceeded, // more than 1000 attempts since the restart point: back to the restart point
    };

    SetGenerator(const Game& game, RandomSource random);

    const Game& game() const { return m_game; }

    // Restart point: the attempt count (OverFlow_Counter) starts again.
    void restart() { m_attempts = 0; }
    int attempts() const { return m_attempts; }
    void setAttempts(int attempts) { m_attempts = attempts; }

    // Position draw: clears every flag, draws K distinct positions 0..N-1 and marks them.
    void drawPositions();
    // Flags of positions 0..N-1 (the Values of SelectNumberButton); a body mirrors them into its buttons.
    std::vector<char>& flags() { return m_flags; }
    const std::vector<char>& flags() const { return m_flags; }
    // Positions of the last position draw, in drawing order.
    const std::vector<int>& positions() const { return m_positions; }

    // One attempt on the marked positions: counts it, rolls a permutation, takes the numbers at the marked
    // positions in ascending order of position. Dropped only when the flags do not mark exactly K positions.
    Outcome positionAttempt();
    // The permutation of 1..N (RndNumber); element 0 is unused.
    void rollPermutation();
    const std::vector<int>& permutation() const { return m_permutation; }
    // Numbers at the marked positions, ascending by position.
    std::vector<int> collect() const;

    // One try of the recent-five pool draw. A try whose entries repeat a number, or hold anything but a number of
    // the game, is dropped; the attempt it counted at its second ball stands.
    Outcome poolAttempt(const RecentPool& pool);
    // Pool element of each ball of the last try, in drawing order (complete after Candidate or Dropped only).
    const std::vector<int>& poolIndices() const { return m_poolIndices; }

    const Candidate& candidate() const { return m_candidate; }
    // Makes `drawn` the candidate: sorted copy and number texts.
    void setCandidate(const std::vector<int>& drawn);

    // The bare loop of one set, as a body runs it without its displays: restart points, draws and checks until a
    // candidate is accepted (returned; not added to `listed`) or a restart point finds stopRequested() true.
    std::optional<Candidate> nextSet(GenerationMode mode, const GenerationFilters& filters, const RecentPool& pool,
        const ListedSets& listed, const QStringList& lastRow, const std::function<bool()>& stopRequested);

private:
    int roll(int multiplier);
    int rollPoolIndex(const RecentPool& pool);

    const Game& m_game;
    RandomSource m_random;
    int m_attempts = 0;
    std::vector<char> m_flags;
    std::vector<int> m_positions;
    std::vector<int> m_permutation;
    std::vector<char> m_taken;  // numbers already in the permutation being rolled
    std::vector<int> m_poolIndices;
    Candidate m_candidate;
    QStringList m_numberTexts; // index n -> number text of n
};

} // namespace zelvo
