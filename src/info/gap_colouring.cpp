#include "gap_colouring.h"

#include "platform/services.h"

namespace zelvo {

namespace {

    // Differences in 64 bits: ball inputs are any Int32 values and must not overflow.
    qint64 difference(std::span<const int> balls, std::size_t lower)
    {
        return qint64(balls[lower + 1]) - qint64(balls[lower]);
    }

} // namespace

int ballInput(const QString& text)
{
    return platform::CInt(platform::Val(text) - 1);
}

std::array<int, 8> ballInputs(const QStringList& cells, int K)
{
    std::array<int, 8> balls {};
    for (int k = 0; k < K && k + 1 < int(balls.size()); ++k)
        balls[std::size_t(k + 1)] = ballInput(cells.value(k));
    return balls;
}

GapCell gapCell(std::span<const int> balls, bool flag, int row, int column, StripBackground background)
{
    GapCell cell;
    cell.background = row % 2 == 0 ? background.even : background.odd;
    if (!flag)
        return cell;

    const std::size_t k = balls.size();
    // Every pass marks in turn and a later mark hides an earlier one, so the passes run in their order and the
    // last mark landing in this column wins.
    auto markIf = [&](std::size_t ball, quint32 colour) {
        if (balls[ball] == column)
            cell.mark = colour;
    };

    // Gaps from the last pair to the first, so a ball between two gaps keeps the gap to its previous ball.
    for (std::size_t p = k; p-- > 1;) {
        const qint64 d = difference(balls, p - 1);
        if (d < 2 || d > 7)
            continue;
        const quint32 colour = kGapColours[d - 2];
        markIf(p - 1, colour);
        markIf(p, colour);
    }
    for (std::size_t p = 0; p + 1 < k; ++p) {
        if (difference(balls, p) != 1)
            continue;
        markIf(p, kNeighbourColour);
        markIf(p + 1, kNeighbourColour);
    }
    for (std::size_t p = 0; p + 2 < k; ++p) {
        if (difference(balls, p) != 1 || difference(balls, p + 1) != 1)
            continue;
        for (std::size_t i = p; i <= p + 2; ++i)
            markIf(i, kRunOfThreeColour);
    }
    for (std::size_t p = 0; p + 3 < k; ++p) {
        if (difference(balls, p) != 1 || difference(balls, p + 1) != 1 || difference(balls, p + 2) != 1)
            continue;
        for (std::size_t i = p; i <= p + 3; ++i)
            markIf(i, kRunOfFourColour);
    }
    return cell;
}

QList<quint32> gapColours(std::span<const int> balls, bool flag, int columns, int row, StripBackground background)
{
    QList<quint32> colours;
    colours.reserve(qMax(0, columns));
    for (int c = 0; c < columns; ++c) {
        const GapCell cell = gapCell(balls, flag, row, c, background);
        colours.append(cell.mark.value_or(cell.background));
    }
    return colours;
}

} // namespace zelvo
