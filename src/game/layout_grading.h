#pragma once

// Window geometry and texts of the grading windows that differ between the games.
namespace zelvo {

struct GradingLayout {
    int unused = 0;
};

extern const GradingLayout kGradingLayout7;
extern const GradingLayout kGradingLayout6;
extern const GradingLayout kGradingLayout5;

}  // namespace zelvo
