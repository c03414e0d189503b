#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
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

    // Grades set rows against one draw. The draw is converted once; every row then costs K x K and B x K integer
    // comparisons and no allocation.
    class Grader {
    public:
        // The drawn numbers as integers. Drawn values outside 1 .. N never match, so a cell that is empty or not a
        // number (it converts to 0) counts nothing.
        Grader(const GradeRule& rule, const QList<int>& mainNumbers, const QList<int>& bonusNumbers);

        // The draw as the dialog holds it: number texts in elements 1 .. K of R_List and 1 .. B of B_List.
        static Grader fromLists(const Game& g, const QStringList& R_List, const QStringList& B_List);

        // Grades the number cells 0 .. K-1 of a set row (a shorter row reads "" for the missing cells). A number
        // repeated in the cells counts once, so a malformed row never grades above what its distinct numbers win.
        const Grade& grade(const QStringList& cells) const;
        // The same for row `row` of a list's rows; the index of its outcome in outcomes().
        int outcomeOf(const rb::RowStore& rows, int row) const;
        // Every (main matches, bonus condition) pair's grade: 2 * matches + (bonus holds ? 1 : 0).
        const QList<Grade>& outcomes() const { return m_outcomes; }

        // The hit row for set row `row` (0-based) with its grade.
        HitRow hitRow(const QStringList& cells, const Grade& grade, int row) const;
        HitRow hitRow(const rb::RowStore& rows, int row, const Grade& grade) const;

        int mainMatches(const QStringList& cells) const;
        bool bonusHolds(const QStringList& cells) const;

    private:
        static constexpr int kMaxNumbers = 8;
        using Values = std::array<int, kMaxNumbers>;

        int readCells(const QStringList& cells, Values& values) const;
        int countMain(const Values& values, int count) const;
        bool anyBonus(const Values& values, int count) const;

        GradeRule m_rule;
        QList<int> m_main;
        QList<int> m_bonus;
        // Indexed by 2 * main matches + bonus condition.
        QList<Grade> m_outcomes;
        // The drawn numbers as bits (every drawable number is below 64), for grading long lists.
        std::uint64_t m_mainBits = 0;
        std::uint64_t m_bonusBits = 0;
    };

    // Grading of a whole list: one Grade per row in list order, and the hit rows in list order.
    struct GradedList {
        QList<Grade> grades;
        QList<HitRow> hitRows;
    };

    GradedList gradeRows(const Grader& grader, const QList<QStringList>& rows);

    // Grading of a list's rows: each row's outcome index (Grader::outcomes()), and the rows that hit, in list order.
    struct GradedRows {
        std::vector<std::uint8_t> outcome;
        std::vector<int> hits;
    };
    GradedRows gradeListRows(const Grader& grader, const rb::RowStore& rows);

} // namespace grading
} // namespace zelvo
