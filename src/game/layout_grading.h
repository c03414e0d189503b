#pragma once

#include <vector>

// Window geometry and texts of the grading windows that differ between the games.
namespace zelvo {

struct GradingLayout {
    // The draw entry dialog.
    int width = 0;
    int height = 130;
    std::vector<int> mainLefts; // matchEdit1 .. matchEditK
    std::vector<int> bonusLefts; // bonus1Edit, bonus2Edit / bonusEdit
    int okLeft = 0;
    int cancelLeft = 0;
    int buttonWidth = 80;
    // Between the selected hit and the hit count in the count label the confirmation writes ("ヒット数：1/3").
    const char* hitCountSeparator = "/";
};

extern const GradingLayout kGradingLayout7;
extern const GradingLayout kGradingLayout6;
extern const GradingLayout kGradingLayout5;

} // namespace zelvo
