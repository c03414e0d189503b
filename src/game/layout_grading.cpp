#include "layout_grading.h"

namespace zelvo {

const GradingLayout kGradingLayout7 { 364, 130, { 32, 64, 96, 128, 160, 192, 224 }, { 273, 305 }, 80, 204, 80, "/" };
const GradingLayout kGradingLayout6 { 305, 130, { 32, 64, 96, 128, 160, 192 }, { 246 }, 52, 176, 80, "/" };
// The five-number game puts blanks around the slash.
const GradingLayout kGradingLayout5 { 273, 130, { 32, 64, 96, 128, 160 }, { 213 }, 51, 149, 70, " / " };

} // namespace zelvo
