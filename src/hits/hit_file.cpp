#include "hits/hit_file.h"

#include "game/game.h"
#include "platform/services.h"

namespace zelvo::hits {

namespace {

    template <class Rows> QStringList linesOf(const Game& g, const Rows& hitRows)
    {
        QStringList lines;
        lines.reserve(qsizetype(hitRows.size()) + 1);
        lines.append(QString::number(hitRows.size()));
        QStringList fields;
        fields.reserve(g.K + 1);
        for (const QStringList& row : hitRows) {
            fields.clear();
            // A cell the row lacks reads "", as a list cell outside its columns does.
            for (int c = 0; c <= g.K; ++c)
                fields.append(row.value(c));
            lines.append(fields.join(QLatin1Char(',')));
        }
        return lines;
    }

} // namespace

QStringList hitFileLines(const Game& g, const QList<QStringList>& hitRows)
{
    return linesOf(g, hitRows);
}

QStringList hitFileLines(const Game& g, const std::vector<QStringList>& hitRows)
{
    return linesOf(g, hitRows);
}

QStringList hitFileLines(const Game& g, const rb::RowStore& hitRows)
{
    std::vector<QStringList> rows;
    rows.reserve(size_t(hitRows.rowCount()));
    for (int r = 0; r < hitRows.rowCount(); ++r)
        rows.push_back(hitRows.rowCells(r));
    return linesOf(g, rows);
}

bool writeHitFile(const QString& path, const QStringList& lines, bool report)
{
    return rb::WriteTextLines(path, lines, report);
}

bool writeHitFile(const QString& path, const Game& g, const QList<QStringList>& hitRows, bool report)
{
    return writeHitFile(path, hitFileLines(g, hitRows), report);
}

} // namespace zelvo::hits
