#include "hits/hit_file.h"

#include "game/game.h"
#include "platform/services.h"

namespace zelvo::hits {

QStringList hitFileLines(const Game& g, const platform::RowStore& hitRows)
{
    const int count = hitRows.rowCount();
    QStringList lines;
    lines.reserve(qsizetype(count) + 1);
    lines.append(QString::number(count));
    QStringList fields;
    fields.reserve(g.K + 1);
    for (int r = 0; r < count; ++r) {
        fields.clear();
        // A cell the row lacks reads "", as a list cell outside its columns does.
        for (int c = 0; c <= g.K; ++c)
            fields.append(hitRows.cell(r, c));
        lines.append(fields.join(QLatin1Char(',')));
    }
    return lines;
}

bool writeHitFile(const QString& path, const QStringList& lines, bool report)
{
    return platform::WriteTextLines(path, lines, report);
}

} // namespace zelvo::hits
