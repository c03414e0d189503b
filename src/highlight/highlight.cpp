/*
 * Works out, for the set selected in a list, which recent-draw fields each of its balls colours.
 * matchingFields scans the recent-draw table through tableIndex, ballStep bundles one ball's
 * matching fields with its colour and a reset flag set only for ball 0, and applyStep writes a
 * step into a colour table addressed by fieldIndex. Steps are applied in ball order from 0, as
 * only ball 0 clears earlier marks; setColours runs that whole sequence.
 */
#include "highlight/highlight.h"

#include "game/game.h"

namespace zelvo::highlight {

QRgb ballColour(int ball)
{
    if (ball < 0 || ball >= int(kBallColours.size()))
        return kResetColour;
    return kBallColours[std::size_t(ball)];
}

int fieldCount(const Game& g)
{
    return g.D * g.K;
}

int fieldIndex(const Game& g, Field field)
{
    return g.K * field.row + field.position;
}

int tableIndex(const Game& g, Field field)
{
    // The extra 1 skips element 0, which loadRecentTable fills with the count line; with K = 6,
    // row 1 position 2 reads element 9.
    return g.K * field.row + field.position + 1;
}

QString fieldName(Field field)
{
    return QStringLiteral("%1_Text%2").arg(QChar(char16_t(u'a' + field.row))).arg(field.position + 1);
}

QList<Field> matchingFields(const Game& g, const QStringList& matchBase_List, const QString& number)
{
    QList<Field> fields;
    // An empty cell would otherwise match the empty elements of draws the history file does not hold.
    if (number.isEmpty())
        return fields;
    for (int row = 0; row < g.D; ++row) {
        for (int position = 0; position < g.K; ++position) {
            const Field field { row, position };
            const int index = tableIndex(g, field);
            // Indexes rise with each step, so the first one past the table's end means no later
            // field is held either.
            if (index >= matchBase_List.size())
                return fields;
            if (matchBase_List[index] == number) {
                // Only the first equal position of a draw is marked.
                fields.append(field);
                break;
            }
        }
    }
    return fields;
}

BallStep ballStep(const Game& g, const QStringList& matchBase_List, const QStringList& setCells, int ball)
{
    BallStep step;
    step.resetFirst = ball == 0;
    step.colour = ballColour(ball);
    if (ball >= 0 && ball < g.K && ball < setCells.size())
        step.marks = matchingFields(g, matchBase_List, setCells[ball]);
    return step;
}

void applyStep(const Game& g, const BallStep& step, QList<QRgb>& colours)
{
    const int count = fieldCount(g);
    if (colours.size() != count)
        colours.resize(count, kResetColour);
    if (step.resetFirst)
        colours.fill(kResetColour);
    for (const Field& field : step.marks)
        colours[fieldIndex(g, field)] = step.colour;
}

QList<QRgb> setColours(const Game& g, const QStringList& matchBase_List, const QStringList& setCells)
{
    QList<QRgb> colours(fieldCount(g), kResetColour);
    for (int ball = 0; ball < g.K; ++ball)
        applyStep(g, ballStep(g, matchBase_List, setCells, ball), colours);
    return colours;
}

} // namespace zelvo::highlight
