#pragma once

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace zelvo {

struct GenerateState;
struct SetListState;
struct GradingState;

// The main window: the hub of the program. Its properties hold what the jobs share; its methods are the handlers
// of its controls, the bodies of its four threads and the operations other windows call on it. Handlers are
// defined in the folder of the subsystem that owns them.
class Mainform : public platform::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "Mainform.Mainform";
    static Mainform& instance() { return platform::Window::instance<Mainform>(); }

    Mainform();
    ~Mainform() override;

    // --- Properties ------------------------------------------------------------------------------------------
    int OverFlow_Counter = 0;
    int SelectNumber_Flag = 0; // members pressed through the picker (a count, despite its name)
    int GenerateCounter = 0; // sets per run minus one
    bool Drawer_flag = false;
    QStringList matchBase_List; // the recent-draw table; element 0 the count line
    bool matchOpen_Flag = false;
    int JumpMath = 0;
    double startTime = 0.0;
    int JumpChoiceCounter = 0; // Jump & Choice count minus one
    std::array<int, 8> mathG {}; // mathG[1] .. mathG[K]: ball k's number minus one
    bool Generate_Flag = false;
    bool color_flag1 = false;
    bool JumpChoice_Flag = false;

    // --- Controls --------------------------------------------------------------------------------------------
    platform::ListBox* StrGrid = nullptr;
    platform::ListBox* matchGrid = nullptr;
    platform::ControlArray<platform::BevelButton> Number;
    platform::ControlArray<platform::BevelButton> SelectNumberButton;
    std::vector<platform::BevelButton*> resultMain; // match1Button .. matchKButton
    std::vector<platform::BevelButton*> resultBonus; // bonus1Button, bonus2Button / bonusButton
    platform::BevelButton *SetButton = nullptr, *ResetButton = nullptr, *ChoiceButton = nullptr, *matchButton = nullptr,
                          *SaveButton = nullptr, *LoadButton = nullptr, *JumpButton = nullptr,
                          *JumpChoiceButton = nullptr, *DrawerButton = nullptr;
    platform::StaticText *SetText = nullptr, *ResetText = nullptr, *ChoiceText = nullptr, *matchText = nullptr,
                         *SaveText = nullptr, *LoadText = nullptr, *JumpText = nullptr, *JumpChoiceText = nullptr,
                         *CounterText = nullptr, *CountLabel = nullptr, *TimerLabel = nullptr, *SettingLabel = nullptr,
                         *JumpSelectText = nullptr, *JumpChoiceSelectText = nullptr;
    platform::PopupMenu *CounterPop = nullptr, *JumpSelectPop = nullptr, *JumpMathPop = nullptr,
                        *JumpChoicePop = nullptr;
    platform::CheckBox *old5Check = nullptr, *check25 = nullptr, *DoubleNumberCheck = nullptr,
                       *JumpNumberCheck = nullptr, *ShiftCheck = nullptr;
    platform::ProgressWheel* SetProgress = nullptr;
    platform::ProgressBar* SetBar = nullptr;
    platform::Separator* Separator1 = nullptr;
    // The thread bodies (Generate_Run, Gen25_Run, JumpThread_Run, JumpChoiceThread_Run) run on the GUI thread and
    // give the windows a turn at their co_awaits. Every handler may run there: a reset or a load of the set list, a
    // click on either list, a stop. So after every co_await a body checks that its work is still wanted before it
    // uses anything it read before: the set list's epoch (setListState->listEpoch, which a reset or load advances),
    // a list's Revision() for positions taken in it, and its stop flag at the head of its next step.
    platform::Thread *Generate = nullptr, *Gen25 = nullptr, *JumpThread = nullptr, *JumpChoiceThread = nullptr;

    // --- Handlers and operations -----------------------------------------------------------------------------
    // Set generation
    void SetButton_Action();
    void ResetButton_Action();
    void CounterPop_Change();
    void old5Check_Action();
    void check25_Action();
    platform::Task Generate_Run();
    platform::Task Gen25_Run();
    void Generate_End();
    void SetCountTime_Func();
    // Set list
    void StrGrid_Change();
    bool StrGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    bool matchGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    bool StrGrid_SortColumn(int column);
    void SaveButton_Action();
    void LoadButton_Action();
    // Draw entry and grading
    void matchButton_Action();
    void resultButton_Action(); // what every result button does: show the hit list
    void match1Button_Action() { resultButton_Action(); }
    void match2Button_Action() { resultButton_Action(); }
    void match3Button_Action() { resultButton_Action(); }
    void match4Button_Action() { resultButton_Action(); }
    void match5Button_Action() { resultButton_Action(); }
    void match6Button_Action() { resultButton_Action(); }
    void match7Button_Action() { resultButton_Action(); }
    void bonus1Button_Action() { resultButton_Action(); }
    void bonus2Button_Action() { resultButton_Action(); }
    void bonusButton_Action() { resultButton_Action(); }
    void Matching_Func();
    // Draw history file
    void RLoad_Func();
    void R7Load_Func() { RLoad_Func(); }
    void R6Load_Func() { RLoad_Func(); }
    void R5Load_Func() { RLoad_Func(); }
    // Highlighting of recent draws: one entry per ball
    void x_Func(int ball);
    void x1_Func() { x_Func(1); }
    void x2_Func() { x_Func(2); }
    void x3_Func() { x_Func(3); }
    void x4_Func() { x_Func(4); }
    void x5_Func() { x_Func(5); }
    void x6_Func() { x_Func(6); }
    void x7_Func() { x_Func(7); }
    // Jump selection
    void JumpButton_Action();
    void JumpSelectPop_Change();
    void JumpMathPop_Change();
    void JumpChoicePop_Change();
    void JumpChoiceButton_Action();
    platform::Task JumpThread_Run();
    platform::Task JumpChoiceThread_Run();
    void JumpChoiceThread_End();
    // Chosen list
    void ChoiceButton_Action();
    void DrawerButton_Action();
    // After a set was appended to the chosen list (ChoiceForm::addSet), from the set list or by Jump & Choice: the
    // first set selected, the count, the commands, the window shown, the drawer open and the strip's marks on.
    void finishChoiceAdd();
    // Shell
    void SelectNumberButton_Action();
    bool _aboutMenu_Action();
    bool _FileQuit_Action();

    // Puts the result buttons back to their digit captions with the given star and disables them.
    void resetResultButtons(const QString& star);
    // Label colours follow their control's enabled state.
    static void setLabelEnabled(platform::StaticText* label, bool enabled);
    static constexpr unsigned kBlack = 0x000000;
    static constexpr unsigned kGrey = 0x999999;
    static constexpr unsigned kPink = 0xFF0080;

    // Working state of the subsystems, kept beside the window (each defined in its subsystem's folder).
    std::unique_ptr<GenerateState> generateState;
    std::unique_ptr<SetListState> setListState;
    std::unique_ptr<GradingState> gradingState;

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void createListsAndBoards();
    void createCommands();
};

} // namespace zelvo
