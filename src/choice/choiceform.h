#pragma once

#include <QStringList>

#include <array>

#include "platform/platform.h"

namespace zelvo {

// The chosen-list window: the sets the user picked out of the set list, with their own number panel, save, load,
// erase and reset, and the banner. It is created hidden at start-up and never closed, only shown and hidden.
class ChoiceForm : public platform::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "ChoiceForm.ChoiceForm";
    static ChoiceForm& instance() { return platform::Window::instance<ChoiceForm>(); }
    ChoiceForm();

    // --- Properties ------------------------------------------------------------------------------------------
    // Inputs of the gap colouring of infoForm's choiceGrid: mathGc[1] .. mathGc[K] hold ball k of the selected
    // chosen set minus one; color_flag2 switches the marks on.
    std::array<int, 8> mathGc {};
    bool color_flag2 = false;

    // --- Controls --------------------------------------------------------------------------------------------
    platform::ListBox* StrGrid = nullptr;
    platform::BevelButton *SaveButton = nullptr, *LoadButton = nullptr, *EraseButton = nullptr, *ResetButton = nullptr,
                          *afi2Button = nullptr;
    platform::StaticText *SaveText = nullptr, *LoadText = nullptr, *EraseText = nullptr, *CountLabel = nullptr,
                         *ResetText = nullptr;
    platform::Canvas* afiImage = nullptr;
    platform::ControlArray<platform::BevelButton> Number; // display only: no handler is bound to a member

    // --- Handlers --------------------------------------------------------------------------------------------
    bool StrGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    void StrGrid_Change();
    void SaveButton_Action();
    void LoadButton_Action();
    void EraseButton_Action();
    void ResetButton_Action();
    bool afiImage_MouseDown(int x, int y);
    void afi2Button_Action();

    // Highlighting of the recent draws from the selected chosen set: one entry per ball.
    void x_Func(int ball);
    void x1_Func() { x_Func(1); }
    void x2_Func() { x_Func(2); }
    void x3_Func() { x_Func(3); }
    void x4_Func() { x_Func(4); }
    void x5_Func() { x_Func(5); }
    void x6_Func() { x_Func(6); }
    void x7_Func() { x_Func(7); }

    // --- Operations others call ------------------------------------------------------------------------------
    // Appends one chosen set: cells 0 .. K-1 of `set`, copied as they stand; the further columns stay empty. Only
    // the list changes; Mainform::finishChoiceAdd then brings the windows up to date.
    void addSet(const QStringList& set);

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;

private:
    // What the reset leaves, and the erase of the last set: no rows, only the load offered, nothing shown.
    void showEmptyList();
    void releasePanel();
};

} // namespace zelvo
