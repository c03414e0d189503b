#include "grading/grading.h"

#include "game/game.h"
#include "grading/draw_entry.h"
#include "platform/services.h"

#include <algorithm>

namespace zelvo::grading {

namespace {

    const QString& blank()
    {
        static const QString text = QStringLiteral(" ");
        return text;
    }

    const QString& noPrize()
    {
        static const QString text = QStringLiteral("ハズレ");
        return text;
    }

} // namespace

GradeRule gradeRule(const Game& g)
{
    GradeRule rule;
    rule.K = g.K;
    rule.N = g.N;
    rule.lowestTier = g.lowestTier;
    // The game that draws two bonus numbers pays its lowest tier only with one of them in the set.
    rule.lowestTierNeedsBonus = g.lowestTierNeedsBonus;
    for (int tier = 1; tier <= g.lowestTier; ++tier)
        rule.tierTexts.append(g.tierText(tier));
    return rule;
}

int prizeTier(const GradeRule& rule, int mainMatches, bool bonusHolds)
{
    if (mainMatches <= 0 || mainMatches > rule.K)
        return 0;
    int tier = 0;
    if (mainMatches == rule.K)
        tier = 1;
    else if (mainMatches == rule.K - 1)
        tier = bonusHolds ? 2 : 3;
    else
        tier = 3 + (rule.K - 1 - mainMatches);
    if (tier > rule.lowestTier)
        return 0;
    if (tier == rule.lowestTier && rule.lowestTierNeedsBonus && !bonusHolds)
        return 0;
    return tier;
}

Grader::Grader(const GradeRule& rule, const QList<int>& mainNumbers, const QList<int>& bonusNumbers)
    : m_rule(rule)
{
    m_rule.K = std::clamp(m_rule.K, 0, kMaxNumbers);
    // A drawn value outside the game's range can never be a set's number; leaving it out keeps empty and
    // non-numeric cells (which read as 0) from matching anything.
    const auto drawable = [this](int v) { return v >= 1 && v <= m_rule.N && v < 64; };
    for (int v : mainNumbers)
        m_mainBits |= drawable(v) ? std::uint64_t(1) << v : 0;
    for (int v : bonusNumbers)
        m_bonusBits |= drawable(v) ? std::uint64_t(1) << v : 0;

    // Every (main matches, bonus condition) pair gets its texts once, so grading a row allocates nothing.
    m_outcomes.resize(2 * (m_rule.K + 1));
    for (int m = 0; m <= m_rule.K; ++m) {
        for (int b = 0; b < 2; ++b) {
            Grade& outcome = m_outcomes[2 * m + b];
            outcome.tier = prizeTier(m_rule, m, b == 1);
            outcome.hit = outcome.tier > 0;
            outcome.text = outcome.hit ? m_rule.tierTexts.value(outcome.tier - 1) : noPrize();
            outcome.marker = (outcome.hit || m == 0) ? blank() : QString::number(m);
        }
    }
}

Grader Grader::fromLists(const Game& g, const QStringList& R_List, const QStringList& B_List)
{
    QList<int> mainNumbers;
    for (int i = 1; i <= g.K; ++i)
        mainNumbers.append(rb::CInt(rb::Val(R_List.value(i))));
    QList<int> bonusNumbers;
    for (int i = 1; i <= g.B; ++i)
        bonusNumbers.append(rb::CInt(rb::Val(B_List.value(i))));
    return Grader(gradeRule(g), mainNumbers, bonusNumbers);
}

int Grader::outcomeOf(const rb::RowStore& rows, int row) const
{
    return outcomeOf(rows.numbers(row));
}

HitRow Grader::hitRow(const rb::RowStore& rows, int row, const Grade& grade) const
{
    // The set's cells 0 .. K-1 as they stand, the grade text, "" and the 1-based position.
    HitRow hit;
    hit.reserve(m_rule.K + 3);
    for (int c = 0; c < m_rule.K; ++c)
        hit.append(rows.cell(row, c));
    hit.append(grade.text);
    hit.append(QString());
    hit.append(QString::number(row + 1));
    return hit;
}

GradedRows gradeListRows(const Grader& grader, const rb::RowStore& rows)
{
    GradedRows result;
    const int count = rows.rowCount();
    result.outcome.resize(size_t(count));
    const QList<Grade>& outcomes = grader.outcomes();
    for (int r = 0; r < count; ++r) {
        const int o = grader.outcomeOf(rows.numbers(r));
        result.outcome[size_t(r)] = std::uint8_t(o);
        if (outcomes[o].hit)
            result.hits.push_back(r);
    }
    return result;
}

} // namespace zelvo::grading
