#pragma once

#include <QString>
#include <QStringList>

#include "platform/rowstore.h"

namespace zelvo {

struct Game;

namespace hits {

    // The lines of the hit list file: the row count, then per hit row its cells 0 .. K (the set's numbers and the grade
    // text) joined by ",", exactly as the list holds them. The empty cell and the position are not written.
    QStringList hitFileLines(const Game& g, const platform::RowStore& hitRows);

    // Writes the hit list file through the runtime's text writer: UTF-8 with LF line ends, atomically. On failure the
    // old file is kept, false is returned and, when `report` is set, "ファイルを保存できませんでした" is shown.
    bool writeHitFile(const QString& path, const QStringList& lines, bool report = true);

} // namespace hits
} // namespace zelvo
