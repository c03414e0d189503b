#pragma once

// Window geometry and texts of the choice windows that differ between the games.
namespace zelvo {

struct ChoiceLayout {
    int unused = 0;
    int width = 500;   // the chosen-list window's content size
    int height = 592;
};

extern const ChoiceLayout kChoiceLayout7;
extern const ChoiceLayout kChoiceLayout6;
extern const ChoiceLayout kChoiceLayout5;

}  // namespace zelvo
