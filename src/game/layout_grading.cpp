#include "layout_grading.h"

namespace zelvo {

const GradingLayout kGradingLayout7{};
const GradingLayout kGradingLayout6{};
const GradingLayout kGradingLayout5{};

}  // namespace zelvo
