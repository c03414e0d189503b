/*
 * Per-game geometry of the chosen-list window. The six- and five-number tables set every field,
 * narrowing the list and moving the controls left to suit fewer columns.
 */
#include "layout_choice.h"

namespace zelvo {

// Empty braces keep every ChoiceLayout default, which are this game's values.
const ChoiceLayout kChoiceLayout7 {};

const ChoiceLayout kChoiceLayout6 {
    .width = 500,
    .height = 592,
    .listWidth = 211,
    .StrGridWidths = "25,25,25,25,25,25,30,15",
    .commandTop = 13,
    .ResetButtonLeft = 272,
    .ResetTextLeft = 317,
    .SaveButtonLeft = 373,
    .SaveTextLeft = 420,
    .afiImageLeft = 254,
    .numberX = 392,
    .numberY = 235,
};

const ChoiceLayout kChoiceLayout5 {
    .width = 452,
    .height = 592,
    .listWidth = 186,
    .StrGridWidths = "25,25,25,25,25,30,15",
    .commandTop = 14,
    .ResetButtonLeft = 244,
    .ResetTextLeft = 289,
    .SaveButtonLeft = 345,
    .SaveTextLeft = 392,
    .afiImageLeft = 229,
    .numberX = 361,
    .numberY = 236,
};

} // namespace zelvo
