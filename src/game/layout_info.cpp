/*
 * Winning-numbers window geometry for each game, written with designated initializers, which must
 * follow InfoLayout's member order. The six- and five-number games have one bonus field, so their
 * second bonusLeft is 0.
 */
#include "layout_info.h"

namespace zelvo {

// Separator2 names InfoRect outright, because a bare braced list cannot pick optional's converting
// constructor.
const InfoLayout kInfoLayout7 {
    .width = 625,
    .height = 547,
    .bonusLefts = { 428, 468 },
    .mainNumWidth = 271,
    .subNumLeft = 412,
    .Separator1 = { 413, 39, 1, 280 },
    .Separator2 = InfoRect { 17, 113, 481, 4 },
    .numberLeft = 537,
    .listLeft = 14,
    .listWidth = 596,
    .StrGridTop = 342,
    .StrGridHeight = 114,
    .mNumTop = 464,
    .mainGridTop = 481,
    .cNumTop = 502,
    .choiceGridTop = 519,
    .updateButtonWidth = 77,
};

// Same StrGrid-to-choiceGrid spacing as the seven-number table (107, 17, 21, 17), moved up 22
// pixels.
const InfoLayout kInfoLayout6 {
    .width = 724,
    .height = 517,
    .bonusLefts = { 379, 0 },
    .mainNumWidth = 230,
    .subNumLeft = 363,
    .Separator1 = { 368, 39, 1, 238 },
    .Separator2 = InfoRect { 17, 71, 394, 4 },
    .numberLeft = 537,
    .listLeft = 14,
    .listWidth = 692,
    .StrGridTop = 320,
    .StrGridHeight = 100,
    .mNumTop = 427,
    .mainGridTop = 444,
    .cNumTop = 465,
    .choiceGridTop = 482,
    .updateButtonWidth = 77,
};

// Separator2 holds no value here, so any code that draws it has to test the optional first.
const InfoLayout kInfoLayout5 {
    .width = 534,
    .height = 493,
    .bonusLefts = { 345, 0 },
    .mainNumWidth = 190,
    .subNumLeft = 323,
    .Separator1 = { 330, 39, 1, 196 },
    .Separator2 = std::nullopt,
    .numberLeft = 442,
    .listLeft = 15,
    .listWidth = 500,
    .StrGridTop = 311,
    .StrGridHeight = 86,
    .mNumTop = 403,
    .mainGridTop = 420,
    .cNumTop = 441,
    .choiceGridTop = 458,
    .updateButtonWidth = 89,
};

} // namespace zelvo
