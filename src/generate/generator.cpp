#include "generator.h"

#include "game/fixed.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

    // Recent draws the pool covers: the five newest of the D shown.
    constexpr int kPoolDraws = 5;

} // namespace

// --- RecentPool ---

RecentPool::RecentPool(const Game& game, const QStringList& matchBase)
    : m_first(game.K * std::max(0, game.D - kPoolDraws) + 1)
    , m_last(game.K * game.D)
{
    const int size = std::max(0, m_last - m_first + 1);
    m_values.resize(size);
    m_numbers.resize(size);
    m_hits.assign(size_t(game.N) + 1, 0);
    for (int i = 0; i < size; ++i) {
        const int element = m_first + i;
        const double v = element < matchBase.size() ? rb::Val(matchBase.at(element)) : 0.0;
        m_values[i] = v;
        // Only a whole number of the game may become a set number: history files with fewer draws than the pool
        // covers leave empty entries, and those must never reach a set.
        m_numbers[i] = (v >= 1 && v <= game.N && v == std::floor(v)) ? static_cast<int>(v) : 0;
        ++m_hits[size_t(m_numbers[i])];
    }
}

double RecentPool::value(int element) const
{
    const int i = element - m_first;
    return i >= 0 && i < static_cast<int>(m_values.size()) ? m_values[i] : 0.0;
}

// --- checks ---

int pastFiveHits(const std::vector<int>& numbers, const RecentPool& pool)
{
    int hits = 0;
    // The numbers of a candidate are counted from the table; any other number entry by entry.
    for (int n : numbers) {
        const int h = pool.hitsOf(n);
        if (h >= 0) {
            hits += h;
            continue;
        }
        for (int i = pool.first(); i <= pool.last(); ++i)
            hits += pool.value(i) == n ? 1 : 0;
    }
    return hits;
}

bool pastFiveHitsPass(int hits)
{
    return hits >= fixed::kPastFiveMinHits && hits <= fixed::kPastFiveMaxHits;
}

bool passesGapFilter(const std::vector<int>& numbers)
{
    for (size_t k = 0; k + 1 < numbers.size(); ++k) {
        if (numbers[k] + fixed::kGapLimit < numbers[k + 1])
            return false;
    }
    return true;
}

bool passesConsecutiveFilter(const std::vector<int>& numbers)
{
    for (size_t k = 0; k + 1 < numbers.size(); ++k) {
        if (numbers[k + 1] == numbers[k] + 1)
            return false;
    }
    return true;
}

QStringList Candidate::texts() const
{
    QStringList texts;
    texts.reserve(qsizetype(numbers.size()));
    for (int n : numbers)
        texts.append(Game::numberText(n));
    return texts;
}

bool repeatsColumnOfLastRow(const Candidate& candidate, const rb::RowStore& listed)
{
    const int last = listed.rowCount() - 1;
    if (last < 0)
        return false;
    // Compared as texts: a generated "07" is not a listed "7"; a column the list lacks reads "".
    const rb::RowStore::SetTexts set(candidate.cellCodes());
    for (int c = 0; c < set.count(); ++c) {
        if (listed.cellHolds(last, c, set))
            return true;
    }
    return false;
}

CheckResult checkCandidate(const Game& game, const Candidate& candidate, const GenerationFilters& filters,
    const RecentPool& pool, const rb::RowStore& listed)
{
    const auto& numbers = candidate.numbers;
    if (static_cast<int>(numbers.size()) != game.K || game.K > kMaxSetNumbers)
        return CheckResult::Malformed;
    for (size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] < 1 || numbers[k] > game.N || (k > 0 && numbers[k] <= numbers[k - 1]))
            return CheckResult::Malformed;
    }
    if (filters.pastFive && !pastFiveHitsPass(pastFiveHits(numbers, pool)))
        return CheckResult::PastFive;
    if (filters.gap && !passesGapFilter(numbers))
        return CheckResult::Gap;
    if (filters.noConsecutive && !passesConsecutiveFilter(numbers))
        return CheckResult::Consecutive;
    if (listed.containsCodes(candidate.codes.data()))
        return CheckResult::Duplicate;
    if (repeatsColumnOfLastRow(candidate, listed))
        return CheckResult::ColumnRepeat;
    return CheckResult::Accepted;
}

// --- SetGenerator ---

SetGenerator::SetGenerator(const Game& game, rb::RandomSource random)
    : m_game(game)
    , m_random(std::move(random))
{
    m_flags.assign(m_game.N, 0);
    m_permutation.assign(m_game.N + 1, 0);
    m_taken.assign(m_game.N + 1, 0);
    m_drawn.assign(size_t(std::max(m_game.N, m_game.K)), 0);
    m_poolIndices.assign(size_t(m_game.K), 0);
    m_candidate.drawn.reserve(size_t(m_game.K));
    m_candidate.numbers.reserve(size_t(m_game.K));
}

namespace {

    // A roll of 0..multiplier-1 (multiplier itself only when the product rounds up to it). A source that strays
    // outside [0, 1) must still give a roll of the multiplier's range: the product is clamped before it becomes an
    // int, since a product beyond int's range has no int value.
    template <typename Next> int roll(Next& next, int multiplier)
    {
        const double product = next() * multiplier;
        if (!(product >= 0.0)) [[unlikely]]
            return 0;
        return product >= multiplier ? multiplier : static_cast<int>(product);
    }

} // namespace

template <typename Draw> auto SetGenerator::withNumbers(Draw&& draw)
{
    // The runtime's engine is copied for one draw and written back after it, so that its state stays in registers
    // while the draw rolls; it has handed out exactly the numbers the draw took.
    if (rb::RandomEngine* engine = m_random.engine()) [[likely]] {
        rb::RandomEngine local = *engine;
        auto next = [&local] { return local.nextDouble(); };
        const auto result = draw(next);
        *engine = local;
        return result;
    }
    auto next = [this] { return m_random(); };
    return draw(next);
}

void SetGenerator::drawPositions()
{
    withNumbers([this](auto& next) {
        const int N = m_game.N;
        std::fill(m_flags.begin(), m_flags.end(), 0);
        m_positions.clear();
        for (int k = 0; k < m_game.K; ++k) {
            for (;;) {
                int q = roll(next, N);
                if (q == N)
                    q = N - 1;
                // A position drawn already is drawn again.
                if (!m_flags[size_t(q)]) {
                    m_flags[size_t(q)] = 1;
                    m_positions.push_back(q);
                    break;
                }
            }
        }
        return 0;
    });
}

template <typename Next> void SetGenerator::rollPermutationWith(Next& next)
{
    const int N = m_game.N;
    // Numbers 1..N drawn without repetition by rolling again on a repeat; a roll of 0 counts as 1, so 1 has twice
    // the weight of the others at every roll.
    std::uint32_t* taken = m_taken.data();
    int* permutation = m_permutation.data();
    if (++m_takenMark == 0) {
        std::fill(m_taken.begin(), m_taken.end(), 0);
        m_takenMark = 1;
    }
    const std::uint32_t mark = m_takenMark;
    for (int k = 1; k <= N; ++k) {
        // The element is written once its roll is kept: a store at every roll could not leave the loop, since the
        // compiler must assume it may land in the marks.
        int v;
        do {
            v = roll(next, N + 1);
            if (v == 0)
                v = 1;
            if (v > N)
                v = N;
        } while (taken[v] == mark);
        taken[v] = mark;
        permutation[k] = v;
    }
}

void SetGenerator::rollPermutation()
{
    withNumbers([this](auto& next) {
        rollPermutationWith(next);
        return 0;
    });
}

SetGenerator::Outcome SetGenerator::positionAttempt()
{
    if (++m_attempts > fixed::kAttemptsPerDraw)
        return Outcome::LimitExceeded;
    rollPermutation();
    // The numbers at the marked positions, ascending by position. Every position's number is written and only a
    // marked one moves the end on: a branch per position would be mispredicted at about every marked one.
    const int N = m_game.N;
    const char* flags = m_flags.data();
    const int* numbers = m_permutation.data() + 1;
    int* drawn = m_drawn.data(); // room for every position
    int count = 0;
    for (int p = 0; p < N; ++p) {
        drawn[count] = numbers[p];
        count += flags[p] != 0;
    }
    if (count != m_game.K)
        return Outcome::Dropped;
    setCandidate(std::span<const int>(drawn, size_t(count)));
    return Outcome::Candidate;
}

SetGenerator::Outcome SetGenerator::poolAttempt(const RecentPool& pool)
{
    return withNumbers([this, &pool](auto& next) { return poolAttemptWith(next, pool); });
}

template <typename Next> SetGenerator::Outcome SetGenerator::poolAttemptWith(Next& next, const RecentPool& pool)
{
    const int K = m_game.K;
    const int first = pool.first();
    const int last = pool.last();
    int* indices = m_poolIndices.data(); // K of them, each written before it is read
    // Ball k takes repeat count + 1 rolls; the repeat multipliers fall by two from 16.
    const auto repeatCount = [&next](int ball) { return roll(next, 16 - 2 * ball); };
    const auto rollIndex = [&next, first, last] {
        const int index = roll(next, last + 1);
        return index < first ? first : index > last ? last : index;
    };

    // Ball 1: compared with nothing.
    for (int n = repeatCount(0); n >= 0; --n)
        indices[0] = rollIndex();

    // Ball 2: every start counts an attempt; a roll that hits ball 1 starts it again at once.
    for (bool done = false; !done;) {
        if (++m_attempts > fixed::kAttemptsPerDraw)
            return Outcome::LimitExceeded;
        if (K < 2)
            break;
        done = true;
        for (int n = repeatCount(1); n >= 0; --n) {
            indices[1] = rollIndex();
            if (indices[1] == indices[0]) {
                done = false;
                break;
            }
        }
    }

    // Balls 3..K: a roll that hits an earlier ball starts the ball again, without counting an attempt.
    for (int ball = 2; ball < K; ++ball) {
        for (bool done = false; !done;) {
            done = true;
            for (int n = repeatCount(ball); n >= 0; --n) {
                const int index = rollIndex();
                indices[ball] = index;
                // A few earlier balls: a plain loop, where the library's unrolled search costs more than it saves.
                for (int b = 0; b < ball; ++b) {
                    if (indices[b] == index) {
                        done = false;
                        break;
                    }
                }
                if (!done)
                    break;
            }
        }
    }

    int* drawn = m_drawn.data();
    for (int k = 0; k < K; ++k) {
        drawn[k] = pool.number(indices[k]);
        if (drawn[k] == 0)
            return Outcome::Dropped; // an entry that is no number of the game never enters a set
    }
    for (int a = 0; a < K; ++a) {
        for (int b = a + 1; b < K; ++b) {
            if (drawn[a] == drawn[b])
                return Outcome::Dropped; // the same number in two of the pool draws
        }
    }
    setCandidate(std::span<const int>(drawn, size_t(K)));
    return Outcome::Candidate;
}

void SetGenerator::setCandidate(std::span<const int> drawn)
{
    // Resized only when the count changes (never within a run): the copies are then plain loops over a few ints.
    if (m_candidate.drawn.size() != drawn.size()) {
        m_candidate.drawn.resize(drawn.size());
        m_candidate.numbers.resize(drawn.size());
    }
    std::vector<int>& numbers = m_candidate.numbers;
    for (size_t k = 0; k < drawn.size(); ++k) {
        m_candidate.drawn[k] = drawn[k];
        numbers[k] = drawn[k];
    }
    // A few numbers: insertion sort beats the general sort here.
    for (size_t i = 1; i < numbers.size(); ++i) {
        const int n = numbers[i];
        size_t j = i;
        for (; j > 0 && numbers[j - 1] > n; --j)
            numbers[j] = numbers[j - 1];
        numbers[j] = n;
    }
    m_candidate.codes.fill(rb::cellcode::kEmpty);
    for (size_t k = 0; k < numbers.size() && k < m_candidate.codes.size(); ++k) {
        const int n = numbers[k];
        m_candidate.codes[k] = n >= 0 && n <= 99 ? rb::cellcode::twoDigit(n) : rb::cellcode::kVerbatim;
    }
}

std::optional<Candidate> SetGenerator::nextSet(GenerationMode mode, const GenerationFilters& filters,
    const RecentPool& pool, const rb::RowStore& listed, const std::function<bool()>& stopRequested)
{
    for (;;) {
        restart();
        if (stopRequested && stopRequested())
            return std::nullopt;
        if (mode == GenerationMode::Positions)
            drawPositions();
        for (;;) {
            const Outcome outcome = mode == GenerationMode::Positions ? positionAttempt() : poolAttempt(pool);
            if (outcome == Outcome::LimitExceeded)
                break;
            if (outcome == Outcome::Dropped)
                continue;
            if (checkCandidate(m_game, m_candidate, filters, pool, listed) == CheckResult::Accepted)
                return m_candidate;
        }
    }
}

} // namespace zelvo
