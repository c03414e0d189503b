#pragma once

#include "game/game.h"
#include "platform/random.h"
#include "platform/rowstore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// Widget-free logic of the two generator bodies. A body keeps one SetGenerator per run and walks the same steps as
// nextSet() below, yielding between them:
//
//   restart point:  SetCountTime_Func(); gen.restart(); if (Generate_Flag) -> run end;
//                   position mode: gen.drawPositions(), then mirror gen.flags() into SelectNumberButton(p).Value
//   attempt:        outcome = gen.positionAttempt() or gen.poolAttempt(pool)
//                   LimitExceeded -> restart point; Dropped -> next attempt
//                   Candidate -> checkCandidate(gen.candidate(), ..., list rows) == Accepted ? append : next attempt
//
// Every random number is taken exactly where the draws take it, so a seeded source gives the same sets with or
// without a window around the steps. A candidate is numbers and cell codes: texts are made only for a set that is
// kept, since a run may look at hundreds of millions of candidates.
namespace zelvo {

// Numbers of a set: a packed set holds the codes of at most eight cells.
constexpr int kMaxSetNumbers = 8;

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
    // Cell codes of the number texts of `numbers` ("01" .. "37"), kEmpty beyond them; kVerbatim for a number that
    // has no two-digit text (never one of a game).
    std::array<platform::CellCode, kMaxSetNumbers> codes {};

    // The cells of the set row, as codes and as texts.
    std::span<const platform::CellCode> cellCodes() const
    {
        return { codes.data(), std::min(numbers.size(), codes.size()) };
    }
    QStringList texts() const;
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
    int number(int element) const
    {
        const int i = element - m_first;
        return i >= 0 && i < static_cast<int>(m_numbers.size()) ? m_numbers[size_t(i)] : 0;
    }
    // Entries whose value is n, for a number of the game; -1 for any other n.
    int hitsOf(int n) const { return n >= 1 && n < int(m_hits.size()) ? m_hits[size_t(n)] : -1; }

private:
    int m_first = 0;
    int m_last = -1;
    std::vector<double> m_values; // index element - first
    std::vector<int> m_numbers;
    std::vector<int> m_hits; // number -> entries of that value
};

// Pool entries whose value is one of the (distinct) numbers; a number drawn three times counts three.
int pastFiveHits(const std::vector<int>& numbers, const RecentPool& pool);
bool pastFiveHitsPass(int hits);
// Neighbouring numbers (ascending) at most kGapLimit apart; the distance to 1 and to N is not tested.
bool passesGapFilter(const std::vector<int>& numbers);
bool passesConsecutiveFilter(const std::vector<int>& numbers);
// True when some column c holds the same text in the candidate and in the last row of `listed` (no row: none).
bool repeatsColumnOfLastRow(const Candidate& candidate, const platform::RowStore& listed);

// The chain in its order: filters switched on, then the duplicate test against the rows of `listed` (its key columns
// are the K number columns) and the column-repeat test against its last row.
CheckResult checkCandidate(const Game& game, const Candidate& candidate, const GenerationFilters& filters,
    const RecentPool& pool, const platform::RowStore& listed);

class SetGenerator {
public:
    enum class Outcome {
        Candidate, // candidate() holds a set for the checks
        Dropped, // the try failed before the checks; draw again
        LimitExceeded, // more than 1000 attempts since the restart point: back to the restart point
    };

    SetGenerator(const Game& game, platform::RandomSource random);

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
    // A permutation of 1..N in elements 1..N; element 0 is unused.
    void rollPermutation();
    const std::vector<int>& permutation() const { return m_permutation; }

    // One try of the recent-five pool draw. A try whose entries repeat a number, or hold anything but a number of
    // the game, is dropped; the attempt it counted at its second ball stands.
    Outcome poolAttempt(const RecentPool& pool);
    // Pool element of each ball of the last try, in drawing order (complete after Candidate or Dropped only).
    const std::vector<int>& poolIndices() const { return m_poolIndices; }

    const Candidate& candidate() const { return m_candidate; }
    // Makes `drawn` the candidate: sorted copy and cell codes.
    void setCandidate(std::span<const int> drawn);
    void setCandidate(std::initializer_list<int> drawn)
    {
        setCandidate(std::span<const int>(drawn.begin(), drawn.size()));
    }

    // The bare loop of one set, as a body runs it without its displays: restart points, draws and checks until a
    // candidate is accepted (returned; not added to `listed`) or a restart point finds stopRequested() true.
    std::optional<Candidate> nextSet(GenerationMode mode, const GenerationFilters& filters, const RecentPool& pool,
        const platform::RowStore& listed, const std::function<bool()>& stopRequested);

private:
    // Runs a draw with a `next()` that hands out the source's numbers.
    template <typename Draw> auto withNumbers(Draw&& draw);
    template <typename Next> void rollPermutationWith(Next& next);
    template <typename Next> Outcome poolAttemptWith(Next& next, const RecentPool& pool);

    const Game& m_game;
    platform::RandomSource m_random;
    int m_attempts = 0;
    std::vector<char> m_flags;
    std::vector<int> m_positions;
    std::vector<int> m_permutation;
    // Numbers already in the permutation being rolled: those marked with the roll's own mark. A mark per roll needs
    // no clearing, and unlike a char array the marks cannot alias the engine's state, which so stays in registers.
    std::vector<std::uint32_t> m_taken;
    std::uint32_t m_takenMark = 0;
    std::vector<int> m_poolIndices;
    std::vector<int> m_drawn; // the numbers of the attempt in hand, with room for every position
    Candidate m_candidate;
};

} // namespace zelvo
