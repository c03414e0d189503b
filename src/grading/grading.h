#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/rowstore.h"

namespace zelvo {

struct Game;

namespace grading {

    // The prize table of a game, as far as grading needs it. The top K main matches are tier 1; K - 1 main matches
    // split into tiers 2 and 3 on the bonus condition; each further missing main number is one tier lower, down to the
    // game's lowest tier, below which nothing wins.
    struct GradeRule {
        int K = 0;
        int N = 0;
        int lowestTier = 0;
        // Whether the lowest tier also asks for a bonus number in the set.
        bool lowestTierNeedsBonus = false;
        // The grade texts of tiers 1 .. lowestTier.
        QStringList tierTexts;
    };

    GradeRule gradeRule(const Game& g);

    // Prize tier (1 = best) for m main matches and the bonus condition, or 0 for no prize.
    int prizeTier(const GradeRule& rule, int mainMatches, bool bonusHolds);

    // What one set row gets: the grade text ("1等" .. or "ハズレ") for cell K, the match marker for cell K + 1 (" " for
    // a winning set and for one without main match, else the count of main matches) and whether it is a hit.
    struct Grade {
        QString text;
        QString marker;
        int tier = 0; // 0: no prize
        bool hit = false;
    };

    // A hit row: the set's cells 0 .. K-1 as they stand, the grade text, "" and the 1-based position in the main list.
    using HitRow = QStringList;

    // Grades set rows against one draw. The draw is converted once, to bits; every row then costs a few bit operations
    // and no allocation.
    class Grader {
    public:
        // The drawn numbers as integers. Drawn values outside 1 .. N never match, so a cell that is empty or not a
        // number (it converts to 0) counts nothing.
        Grader(const GradeRule& rule, const QList<int>& mainNumbers, const QList<int>& bonusNumbers);

        // The draw as the dialog holds it: number texts in elements 1 .. K of R_List and 1 .. B of B_List.
        static Grader fromLists(const Game& g, const QStringList& R_List, const QStringList& B_List);

        // The outcome of row `row` of a list's rows: its index in outcomes(). Cells 0 .. K-1 are read as the runtime
        // reads numbers (a missing, empty or non-numeric cell is 0); a number repeated in the cells counts once, so a
        // malformed row never grades above what its distinct numbers win.
        int outcomeOf(const rb::RowStore& rows, int row) const;
        // The same for a row's numbers; inline, as grading a list asks it for millions of rows.
        int outcomeOf(const rb::RowStore::RowNumbers& numbers) const
        {
            // The row's numbers as bits: a number repeated in the cells counts once.
            std::uint64_t held = 0;
            const int count = std::min(m_rule.K, numbers.size());
            for (int c = 0; c < count; ++c) {
                const int n = numbers[c];
                if (n > 0 && n < 64)
                    held |= std::uint64_t(1) << n;
            }
            return 2 * std::popcount(held & m_mainBits) + ((held & m_bonusBits) != 0 ? 1 : 0);
        }
        // Every (main matches, bonus condition) pair's grade: 2 * matches + (bonus holds ? 1 : 0).
        const QList<Grade>& outcomes() const { return m_outcomes; }

        // The hit row for row `row` (0-based) of a list's rows with its grade.
        HitRow hitRow(const rb::RowStore& rows, int row, const Grade& grade) const;

    private:
        static constexpr int kMaxNumbers = 8;

        GradeRule m_rule;
        // Indexed by 2 * main matches + bonus condition.
        QList<Grade> m_outcomes;
        // The drawn numbers as bits (every drawable number is below 64): a number drawn twice counts once.
        std::uint64_t m_mainBits = 0;
        std::uint64_t m_bonusBits = 0;
    };

    // Grading of a list's rows: each row's outcome index (Grader::outcomes()), and the rows that hit, in list order.
    struct GradedRows {
        std::vector<std::uint8_t> outcome;
        std::vector<int> hits;
    };
    GradedRows gradeListRows(const Grader& grader, const rb::RowStore& rows);

} // namespace grading
} // namespace zelvo
