/*
 * Main window and About box geometry for each game, each table built by assigning into a default
 * ShellLayout inside an immediately invoked lambda so the result can be const. The seven-number
 * table is the widest. The other two keep the same control pattern but move the command and option
 * columns left and shorten the lists, because fewer numbers need fewer grid columns and result
 * buttons.
 */
#include "layout_shell.h"

namespace zelvo {

// The lambda runs during static initialization, so these tables must not be read from another
// translation unit's static initializers, whose order is unspecified.
const ShellLayout kShellLayout7 = [] {
    ShellLayout s;
    s.width = 486;
    // The StrGrid columns below add up to 220 (seven 25s, 30 and 15), within this 236-pixel grid.
    s.StrGrid = { 20, 20, 236, 568 };
    // K+2 widths, one per main number and then 30 and 15. That matches the K+2 columns
    // setAscendingSort walks.
    s.StrGridWidths = "25,25,25,25,25,25,25,30,15";
    s.matchGrid = { 522, 242, 215, 68 };
    s.matchGridWidths = "25,25,25,25,25,25,15,30,15";
    s.numberX = 377;
    s.numberY = 235;
    // Created in this order (main buttons 1..K, then stars), so index k matches main number k+1
    // for k below K. The seven-number game has nine, for K=7 and B=2.
    s.resultButtons = { { "match1Button", "１", 327, 523, 10 }, { "match2Button", "２", 357, 510, 9 },
        { "match3Button", "３", 387, 523, 10 }, { "match4Button", "４", 387, 554, 10 },
        { "match5Button", "５", 357, 566, 10 }, { "match6Button", "６", 327, 555, 10 },
        { "match7Button", "７", 298, 538, 10 }, { "bonus1Button", "☆", 357, 538, 10 },
        { "bonus2Button", "☆", 416, 538, 10 } };
    // The commands sit in two columns with tops 13, 56 and 99, 43 apart. Each caption is 46 to the
    // right of its button: SetButton at 276 puts SetText at 322.
    s.SettingLabel = { 306, 5, 100, 14 };
    s.SetProgress = { 287, 2, 16, 16 };
    s.CountLabel = { 20, 6, 234, 14 };
    s.SetButton = { 276, 13, 40, 40 };
    s.SetText = { 322, 30, 40, 14 };
    s.ResetButton = { 276, 56, 40, 40 };
    s.ResetText = { 322, 71, 40, 14 };
    s.ChoiceButton = { 276, 99, 40, 40 };
    s.ChoiceText = { 322, 114, 40, 14 };
    s.matchButton = { 377, 13, 40, 40 };
    s.matchText = { 423, 28, 55, 14 };
    s.SaveButton = { 377, 56, 40, 40 };
    s.SaveText = { 423, 71, 40, 14 };
    s.LoadButton = { 377, 99, 40, 40 };
    s.LoadText = { 423, 112, 40, 14 };
    s.CounterText = { 322, 149, 50, 14 };
    s.CounterPop = { 381, 145, 65, 20 };
    // The option boxes fill two rows 21 apart (187 and 208). The jump controls stack below them in
    // one narrow column.
    s.old5Check = { 281, 187, 50, 20 };
    s.check25 = { 337, 187, 40, 20 };
    s.DoubleNumberCheck = { 387, 187, 80, 20 };
    s.JumpNumberCheck = { 281, 208, 50, 20 };
    s.JumpSelectPop = { 286, 253, 50, 20 };
    s.JumpMathPop = { 286, 274, 50, 20 };
    s.JumpSelectText = { 292, 296, 40, 14 };
    s.JumpButton = { 293, 307, 40, 40 };
    s.JumpText = { 292, 350, 40, 14 };
    s.Separator1 = { 286, 366, 50, 4 };
    s.JumpChoicePop = { 286, 377, 50, 20 };
    s.JumpChoiceSelectText = { 292, 399, 40, 14 };
    s.ShiftCheck = { 286, 411, 55, 20 };
    s.JumpChoiceButton = { 292, 425, 40, 40 };
    s.JumpChoiceText = { 286, 468, 50, 40 };
    // The drawer button's left, 450, is the window width 486 less 36. The six-number table keeps
    // that gap (466 less 36 is 430), but the five-number one does not (433 less 34 is 399).
    s.DrawerButton = { 450, 495, 16, 24 };
    s.TimerLabel = { 141, 590, 113, 20 };
    s.SetBar = { 20, 592, 110, 16 };
    s.aboutBalls = { { "match1Button", "１", 55, 37, 10 }, { "match2Button", "２", 85, 24, 10 },
        { "match3Button", "３", 115, 37, 10 }, { "match4Button", "４", 115, 69, 10 },
        { "match5Button", "５", 85, 80, 10 }, { "match6Button", "６", 55, 69, 10 }, { "bonus1Button", "☆", 85, 52, 10 },
        { "match7Button", "７", 27, 52, 10 }, { "bonus2Button", "☆", 143, 52, 10 } };
    return s;
}();

// Window 20 narrower than the seven-number one. The command and option columns move left by 20
// (SetButton 276 to 256) and StrGrid narrows by 25.
const ShellLayout kShellLayout6 = [] {
    ShellLayout s;
    s.width = 466;
    s.StrGrid = { 20, 20, 211, 568 };
    // Six main numbers plus the two extra columns gives eight widths.
    s.StrGridWidths = "25,25,25,25,25,25,30,15";
    s.matchGrid = { 522, 242, 215, 68 };
    s.matchGridWidths = "25,25,25,25,25,25,25";
    s.numberX = 343;
    s.numberY = 235;
    // Seven buttons here: six main numbers and one star, for K=6 and B=1.
    s.resultButtons = { { "match1Button", "１", 307, 523, 10 }, { "match2Button", "２", 337, 510, 9 },
        { "match3Button", "３", 367, 523, 10 }, { "match4Button", "４", 367, 555, 10 },
        { "match5Button", "５", 337, 566, 10 }, { "match6Button", "６", 307, 555, 10 },
        { "bonusButton", "☆", 337, 538, 10 } };
    s.SettingLabel = { 286, 5, 100, 14 };
    s.SetProgress = { 267, 2, 16, 16 };
    s.CountLabel = { 20, 5, 218, 14 };
    s.SetButton = { 256, 13, 40, 40 };
    s.SetText = { 302, 30, 40, 14 };
    s.ResetButton = { 256, 56, 40, 40 };
    s.ResetText = { 302, 72, 40, 14 };
    s.ChoiceButton = { 256, 99, 40, 40 };
    s.ChoiceText = { 302, 115, 40, 14 };
    s.matchButton = { 357, 13, 40, 40 };
    s.matchText = { 403, 28, 55, 14 };
    s.SaveButton = { 357, 56, 40, 40 };
    s.SaveText = { 403, 72, 40, 14 };
    s.LoadButton = { 357, 99, 40, 40 };
    s.LoadText = { 403, 113, 40, 14 };
    s.CounterText = { 302, 149, 50, 14 };
    s.CounterPop = { 361, 145, 65, 20 };
    s.old5Check = { 261, 187, 50, 20 };
    s.check25 = { 317, 187, 40, 20 };
    s.DoubleNumberCheck = { 367, 187, 80, 20 };
    s.JumpNumberCheck = { 261, 208, 50, 20 };
    s.JumpSelectPop = { 266, 253, 50, 20 };
    s.JumpMathPop = { 266, 274, 50, 20 };
    s.JumpSelectText = { 272, 296, 40, 14 };
    s.JumpButton = { 274, 307, 40, 40 };
    s.JumpText = { 272, 350, 40, 14 };
    s.Separator1 = { 266, 366, 50, 4 };
    s.JumpChoicePop = { 266, 377, 50, 20 };
    s.JumpChoiceSelectText = { 272, 399, 40, 14 };
    s.ShiftCheck = { 266, 411, 55, 20 };
    s.JumpChoiceButton = { 272, 425, 40, 40 };
    s.JumpChoiceText = { 266, 468, 50, 40 };
    s.DrawerButton = { 430, 495, 16, 24 };
    s.TimerLabel = { 118, 590, 113, 20 };
    s.SetBar = { 20, 592, 90, 16 };
    // The About box keeps the seven-number table's positions for every ball it has.
    s.aboutBalls = { { "match1Button", "１", 55, 37, 10 }, { "match2Button", "２", 85, 24, 10 },
        { "match3Button", "３", 115, 37, 10 }, { "match4Button", "４", 115, 69, 10 },
        { "match5Button", "５", 85, 80, 10 }, { "match6Button", "６", 55, 69, 10 },
        { "bonus1Button", "☆", 85, 52, 10 } };
    return s;
}();

// The five-number game moves the command column 51 left of the seven-number one (SetButton 276 to
// 225). Its option rows sit at 182 and 203 instead of 187 and 208.
const ShellLayout kShellLayout5 = [] {
    ShellLayout s;
    s.width = 433;
    s.StrGrid = { 20, 20, 186, 568 };
    s.StrGridWidths = "25,25,25,25,25,30,15";
    // This matchGrid is narrower and further right than in the other two games.
    s.matchGrid = { 522, 304, 180, 68 };
    s.matchGridWidths = "25,25,25,25,25,25";
    s.numberX = 326;
    // The number board starts 7 pixels higher here than the 235 of the other games.
    s.numberY = 228;
    // Only six buttons: five main numbers and one star. Balls 4 and 5 sit side by side on one row
    // (top 558) instead of stacking.
    s.resultButtons = { { "match1Button", "１", 276, 523, 10 }, { "match2Button", "２", 306, 510, 10 },
        { "match3Button", "３", 336, 523, 10 }, { "match4Button", "４", 331, 558, 10 },
        { "match5Button", "５", 281, 558, 10 }, { "bonusButton", "☆", 306, 538, 10 } };
    s.SettingLabel = { 255, 5, 100, 14 };
    s.SetProgress = { 236, 2, 16, 16 };
    s.CountLabel = { 20, 6, 186, 14 };
    s.SetButton = { 225, 13, 40, 40 };
    s.SetText = { 271, 30, 40, 14 };
    s.ResetButton = { 225, 56, 40, 40 };
    s.ResetText = { 271, 73, 40, 14 };
    s.ChoiceButton = { 225, 99, 40, 40 };
    s.ChoiceText = { 271, 116, 40, 14 };
    s.matchButton = { 326, 13, 40, 40 };
    s.matchText = { 372, 30, 55, 14 };
    s.SaveButton = { 326, 56, 40, 40 };
    s.SaveText = { 372, 73, 40, 14 };
    s.LoadButton = { 326, 99, 40, 40 };
    s.LoadText = { 372, 114, 40, 14 };
    s.CounterText = { 271, 149, 50, 14 };
    s.CounterPop = { 330, 145, 65, 20 };
    s.old5Check = { 230, 182, 50, 20 };
    s.check25 = { 281, 182, 40, 20 };
    s.DoubleNumberCheck = { 326, 182, 80, 20 };
    s.JumpNumberCheck = { 230, 203, 50, 20 };
    s.JumpSelectPop = { 236, 251, 50, 20 };
    s.JumpMathPop = { 236, 272, 50, 20 };
    s.JumpSelectText = { 242, 294, 40, 14 };
    s.JumpButton = { 242, 304, 40, 40 };
    s.JumpText = { 242, 348, 40, 14 };
    s.Separator1 = { 236, 364, 50, 4 };
    s.JumpChoicePop = { 236, 375, 50, 20 };
    s.JumpChoiceSelectText = { 242, 397, 40, 14 };
    s.ShiftCheck = { 236, 409, 55, 20 };
    s.JumpChoiceButton = { 242, 423, 40, 40 };
    s.JumpChoiceText = { 236, 466, 50, 40 };
    s.DrawerButton = { 399, 495, 16, 24 };
    s.TimerLabel = { 104, 590, 100, 20 };
    s.SetBar = { 20, 592, 70, 12 };
    s.aboutBalls = { { "match1Button", "１", 55, 37, 10 }, { "match2Button", "２", 85, 24, 10 },
        { "match3Button", "３", 115, 37, 10 }, { "match4Button", "４", 111, 71, 10 },
        { "match5Button", "５", 59, 71, 10 }, { "bonus1Button", "☆", 85, 52, 10 } };
    return s;
}();

} // namespace zelvo
