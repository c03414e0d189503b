#include "hits/hit_file.h"

#include "game/game.h"

#include <QSaveFile>

namespace zelvo::hits {

QStringList hitFileLines(const Game& g, const QList<QStringList>& hitRows)
{
    QStringList lines;
    lines.reserve(hitRows.size() + 1);
    lines.append(QString::number(hitRows.size()));
    for (const QStringList& row : hitRows) {
        QStringList fields;
        fields.reserve(g.K + 1);
        // A cell the row lacks reads "", as a list cell outside its columns does.
        for (int c = 0; c <= g.K; ++c)
            fields.append(row.value(c));
        lines.append(fields.join(QLatin1Char(',')));
    }
    return lines;
}

bool writeHitFile(const QString& path, const QStringList& lines, QString* errorString)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    if (file.write(data) != data.size()) {
        if (errorString)
            *errorString = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    return true;
}

bool writeHitFile(const QString& path, const Game& g, const QList<QStringList>& hitRows, QString* errorString)
{
    return writeHitFile(path, hitFileLines(g, hitRows), errorString);
}

}  // namespace zelvo::hits
