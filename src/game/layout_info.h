#pragma once

#include <array>
#include <optional>

// Window geometry and texts of the info windows that differ between the games.
namespace zelvo {

struct InfoRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The winning-numbers window. Row tops, the lefts of the first main-number fields, the headings' tops and the
// buttons' places are the same in every game and live with the window.
struct InfoLayout {
    int width = 0;
    int height = 0;
    std::array<int, 2> bonusLefts {}; // one left per bonus field
    int mainNumWidth = 0; // heading over the main-number fields
    int subNumLeft = 0; // heading over the bonus fields
    InfoRect Separator1;
    std::optional<InfoRect> Separator2; // only where the rows older than the newest five are shown
    int numberLeft = 0; // first column of the number board
    int listLeft = 0; // chart, strips and strip labels
    int listWidth = 0;
    int StrGridTop = 0;
    int StrGridHeight = 0; // as created; Open makes it 14 pixels shorter
    int mNumTop = 0;
    int mainGridTop = 0;
    int cNumTop = 0;
    int choiceGridTop = 0;
    int updateButtonWidth = 0;
};

extern const InfoLayout kInfoLayout7;
extern const InfoLayout kInfoLayout6;
extern const InfoLayout kInfoLayout5;

} // namespace zelvo
