#include "generator.h"

#include "game/fixed.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

    // Recent draws the pool covers: the five newest of the D shown.
    constexpr int kPoolDraws = 5;

    QString rowCell(const QStringList& cells, int column)
    {
        return column < cells.size() ? cells.at(column) : QString();
    }

} // namespace

QString twoDigitText(const QString& text)
{
    if (text.size() == 1 && text.at(0).unicode() >= '1' && text.at(0).unicode() <= '9')
        return QLatin1Char('0') + text;
    return text;
}

// --- RecentPool ---

RecentPool::RecentPool(const Game& game, const QStringList& matchBase)
    : m_first(game.K * std::max(0, game.D - kPoolDraws) + 1)
    , m_last(game.K * game.D)
{
    const int size = std::max(0, m_last - m_first + 1);
    m_values.resize(size);
    m_numbers.resize(size);
    for (int i = 0; i < size; ++i) {
        const int element = m_first + i;
        const double v = element < matchBase.size() ? rb::Val(matchBase.at(element)) : 0.0;
        m_values[i] = v;
        // Only a whole number of the game may become a set number: history files with fewer draws than the pool
        // covers leave empty entries, and those must never reach a set.
        m_numbers[i] = (v >= 1 && v <= game.N && v == std::floor(v)) ? static_cast<int>(v) : 0;
    }
}

double RecentPool::value(int element) const
{
    const int i = element - m_first;
    return i >= 0 && i < static_cast<int>(m_values.size()) ? m_values[i] : 0.0;
}

int RecentPool::number(int element) const
{
    const int i = element - m_first;
    return i >= 0 && i < static_cast<int>(m_numbers.size()) ? m_numbers[i] : 0;
}

// --- ListedSets ---

void ListedSets::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    clear();
}

QString ListedSets::key(const QStringList& cells, int columns)
{
    QString k;
    k.reserve(columns * 3);
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            k += QLatin1Char('\n');
        k += rowCell(cells, c);
    }
    return k;
}

void ListedSets::add(const QStringList& cells)
{
    ++m_keys[key(cells, m_columns)];
    ++m_rows;
}

void ListedSets::remove(const QStringList& cells)
{
    const auto it = m_keys.find(key(cells, m_columns));
    if (it == m_keys.end())
        return;
    if (--it.value() == 0)
        m_keys.erase(it);
    --m_rows;
}

bool ListedSets::contains(const QStringList& cells) const
{
    return m_keys.contains(key(cells, m_columns));
}

void ListedSets::clear()
{
    m_keys.clear();
    m_rows = 0;
}

// --- checks ---

int pastFiveHits(const std::vector<int>& numbers, const RecentPool& pool)
{
    int hits = 0;
    for (int i = pool.first(); i <= pool.last(); ++i) {
        const double v = pool.value(i);
        for (int n : numbers) {
            if (v == n)
                ++hits;
        }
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

bool repeatsColumnOfLastRow(const QStringList& texts, const QStringList& lastRow)
{
    if (lastRow.isEmpty())
        return false;
    for (int c = 0; c < texts.size(); ++c) {
        if (rowCell(lastRow, c) == texts.at(c))
            return true;
    }
    return false;
}

CheckResult checkCandidate(const Game& game, const Candidate& candidate, const GenerationFilters& filters,
    const RecentPool& pool, const ListedSets& listed, const QStringList& lastRow)
{
    const auto& numbers = candidate.numbers;
    if (static_cast<int>(numbers.size()) != game.K || candidate.texts.size() != game.K)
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
    if (listed.rowCount() > 0 && listed.contains(candidate.texts))
        return CheckResult::Duplicate;
    if (repeatsColumnOfLastRow(candidate.texts, lastRow))
        return CheckResult::ColumnRepeat;
    return CheckResult::Accepted;
}

// --- SetGenerator ---

SetGenerator::SetGenerator(const Game& game, RandomSource random)
    : m_game(game)
    , m_random(std::move(random))
{
    m_flags.assign(m_game.N, 0);
    m_permutation.assign(m_game.N + 1, 0);
    m_numberTexts.reserve(m_game.N + 1);
    for (int n = 0; n <= m_game.N; ++n)
        m_numberTexts.append(Game::numberText(n));
}

int SetGenerator::roll(int multiplier)
{
    const double r = m_random();
    // A source that strays outside [0, 1) must still give a roll of the multiplier's range: the product is clamped
    // before it becomes an int, since a product beyond int's range has no int value.
    const double product = r * multiplier;
    if (!(product >= 0.0))
        return 0;
    return product >= multiplier ? multiplier : static_cast<int>(product);
}

void SetGenerator::drawPositions()
{
    const int N = m_game.N;
    std::fill(m_flags.begin(), m_flags.end(), 0);
    m_positions.clear();
    for (int k = 0; k < m_game.K; ++k) {
        for (;;) {
            int q = roll(N);
            if (q == N)
                q = N - 1;
            if (std::find(m_positions.begin(), m_positions.end(), q) == m_positions.end()) {
                m_positions.push_back(q);
                break;
            }
        }
    }
    for (int p : m_positions)
        m_flags[p] = 1;
}

void SetGenerator::rollPermutation()
{
    const int N = m_game.N;
    // Numbers 1..N drawn without repetition by rolling again on a repeat; a roll of 0 counts as 1, so 1 has twice
    // the weight of the others at every roll.
    std::vector<char>& taken = m_taken;
    taken.assign(N + 1, 0);
    for (int k = 1; k <= N; ++k) {
        for (;;) {
            int v = roll(N + 1);
            if (v == 0)
                v = 1;
            if (v > N)
                v = N;
            m_permutation[k] = v;
            if (!taken[v]) {
                taken[v] = 1;
                break;
            }
        }
    }
}

std::vector<int> SetGenerator::collect() const
{
    std::vector<int> numbers;
    numbers.reserve(m_game.K);
    for (int p = 0; p < m_game.N; ++p) {
        if (m_flags[p])
            numbers.push_back(m_permutation[p + 1]);
    }
    return numbers;
}

SetGenerator::Outcome SetGenerator::positionAttempt()
{
    if (++m_attempts > fixed::kAttemptsPerDraw)
        return Outcome::LimitExceeded;
    rollPermutation();
    const std::vector<int> drawn = collect();
    if (static_cast<int>(drawn.size()) != m_game.K)
        return Outcome::Dropped;
    setCandidate(drawn);
    return Outcome::Candidate;
}

int SetGenerator::rollPoolIndex(const RecentPool& pool)
{
    const int multiplier = pool.last() + 1;
    const int index = roll(multiplier);
    if (index < pool.first())
        return pool.first();
    if (index >= multiplier)
        return pool.last();
    return index;
}

SetGenerator::Outcome SetGenerator::poolAttempt(const RecentPool& pool)
{
    const int K = m_game.K;
    m_poolIndices.assign(K, 0);
    // Ball k takes repeat count + 1 rolls; the repeat multipliers fall by two from 16.
    auto repeatCount = [this](int ball) { return roll(16 - 2 * ball); };

    // Ball 1: compared with nothing.
    for (int n = repeatCount(0); n >= 0; --n)
        m_poolIndices[0] = rollPoolIndex(pool);

    // Ball 2: every start counts an attempt; a roll that hits ball 1 starts it again at once.
    for (bool done = false; !done;) {
        if (++m_attempts > fixed::kAttemptsPerDraw)
            return Outcome::LimitExceeded;
        if (K < 2)
            break;
        done = true;
        for (int n = repeatCount(1); n >= 0; --n) {
            m_poolIndices[1] = rollPoolIndex(pool);
            if (m_poolIndices[1] == m_poolIndices[0]) {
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
                const int index = rollPoolIndex(pool);
                m_poolIndices[ball] = index;
                if (std::find(m_poolIndices.begin(), m_poolIndices.begin() + ball, index)
                    != m_poolIndices.begin() + ball) {
                    done = false;
                    break;
                }
            }
        }
    }

    std::vector<int> drawn(K);
    for (int k = 0; k < K; ++k) {
        drawn[k] = pool.number(m_poolIndices[k]);
        if (drawn[k] == 0)
            return Outcome::Dropped; // an entry that is no number of the game never enters a set
    }
    for (int a = 0; a < K; ++a) {
        for (int b = a + 1; b < K; ++b) {
            if (drawn[a] == drawn[b])
                return Outcome::Dropped; // the same number in two of the pool draws
        }
    }
    setCandidate(drawn);
    return Outcome::Candidate;
}

void SetGenerator::setCandidate(const std::vector<int>& drawn)
{
    m_candidate.drawn = drawn;
    m_candidate.numbers = drawn;
    std::sort(m_candidate.numbers.begin(), m_candidate.numbers.end());
    m_candidate.texts.clear();
    m_candidate.texts.reserve(static_cast<qsizetype>(drawn.size()));
    for (int n : m_candidate.numbers)
        m_candidate.texts.append(n >= 0 && n < m_numberTexts.size() ? m_numberTexts.at(n) : Game::numberText(n));
}

std::optional<Candidate> SetGenerator::nextSet(GenerationMode mode, const GenerationFilters& filters,
    const RecentPool& pool, const ListedSets& listed, const QStringList& lastRow,
    const std::function<bool()>& stopRequested)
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
            if (checkCandidate(m_game, m_candidate, filters, pool, listed, lastRow) == CheckResult::Accepted)
                return m_candidate;
        }
    }
}

} // namespace zelvo
