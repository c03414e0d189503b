#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

struct Game;

namespace hits {

// The lines of the hit list file: the row count, then per hit row its cells 0 .. K (the set's numbers and the grade
// text) joined by ",", exactly as the list holds them. The empty cell and the position are not written.
QStringList hitFileLines(const Game& g, const QList<QStringList>& hitRows);

// Writes the hit list file as UTF-8 with LF line ends, atomically: on failure the old file is kept and false is
// returned (with the reason in `errorString` when given).
bool writeHitFile(const QString& path, const QStringList& lines, QString* errorString = nullptr);
bool writeHitFile(const QString& path, const Game& g, const QList<QStringList>& hitRows,
    QString* errorString = nullptr);

}  // namespace hits
}  // namespace zelvo
