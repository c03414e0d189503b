#pragma once

#include <QString>

#include <vector>

// Main window and About box geometry and texts that differ between the games.
namespace zelvo {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ResultButtonLayout {
    const char* name;
    const char* caption;
    int left;
    int top;
    int textSize;
};

struct ShellLayout {
    int width = 0;
    int height = 608;
    Rect StrGrid;
    const char* StrGridWidths = "";
    Rect matchGrid;
    const char* matchGridWidths = "";
    int numberX = 0; // number board origin; ten members per column
    int numberY = 0;
    // In the order they are created; main-number buttons first in number order, then bonus buttons.
    std::vector<ResultButtonLayout> resultButtons;
    Rect SettingLabel, SetProgress, CountLabel, SetButton, SetText, ResetButton, ResetText, ChoiceButton, ChoiceText,
        matchButton, matchText, SaveButton, SaveText, LoadButton, LoadText, CounterText, CounterPop, old5Check, check25,
        DoubleNumberCheck, JumpNumberCheck, JumpSelectPop, JumpMathPop, JumpSelectText, JumpButton, JumpText,
        Separator1, JumpChoicePop, JumpChoiceSelectText, ShiftCheck, JumpChoiceButton, JumpChoiceText, DrawerButton,
        TimerLabel, SetBar;
    // About box balls: K main balls then B stars, as created.
    std::vector<ResultButtonLayout> aboutBalls;
};

extern const ShellLayout kShellLayout7;
extern const ShellLayout kShellLayout6;
extern const ShellLayout kShellLayout5;

} // namespace zelvo
