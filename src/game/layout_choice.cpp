#include "layout_choice.h"

namespace zelvo {

const ChoiceLayout kChoiceLayout7{};
const ChoiceLayout kChoiceLayout6{};
const ChoiceLayout kChoiceLayout5{.unused = 0, .width = 452, .height = 592};

}  // namespace zelvo
