#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

namespace zelvo {

// Colours are 0xRRGGBB.
struct StripBackground {
    quint32 even = 0; // row 0
    quint32 odd = 0;
};

inline constexpr StripBackground kMainStripBackground { 0xEDF3FE, 0xFFFFFF };
inline constexpr StripBackground kChoiceStripBackground { 0xFFFFFF, 0xEDF3FE };

// A mark covers this much of a cell from its top-left corner, whatever the cell's size.
inline constexpr int kGapMarkWidth = 21;
inline constexpr int kGapMarkHeight = 12;

inline constexpr quint32 kGapColours[] = { 0xFFFF99, 0xFF99CC, 0x66CCFF, 0xCCCCCC, 0xFF663F, 0x333399 }; // gaps 2..7
inline constexpr quint32 kNeighbourColour = 0xFFA838;
inline constexpr quint32 kRunOfThreeColour = 0x99CC33;
inline constexpr quint32 kRunOfFourColour = 0x993333;

// The input of one ball of a strip: the value of its text minus one, whatever the text (" 7" gives 6, "abc" gives
// -1, "99" gives 98). The strips take such values as they come.
int ballInput(const QString& text);
// The inputs of a set as the main window and the chosen-list window keep them: ball k in element k (1 .. K).
std::array<int, 8> ballInputs(const QStringList& cells, int K);

// How one strip cell is painted: the whole cell in its background, then the mark (if any) over its top-left corner.
struct GapCell {
    quint32 background = 0;
    std::optional<quint32> mark;

    bool operator==(const GapCell&) const = default;
};

// One cell of a set strip. balls are the ball inputs G1..GK (a ball's number minus 1), taken as they stand: unsorted,
// repeated or out-of-range values are accepted; a value that is no column marks nothing, but its differences to
// its neighbours still count. With the flag False the cell shows its background only.
GapCell gapCell(std::span<const int> balls, bool flag, int row, int column, StripBackground background);

// The fill colour of each of the strip's columns in one row: the mark colour where a cell is marked, else its
// background.
QList<quint32> gapColours(
    std::span<const int> balls, bool flag, int columns, int row = 0, StripBackground background = kMainStripBackground);

} // namespace zelvo
