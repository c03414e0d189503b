#pragma once

#include <QStringList>

#include "platform/platform.h"

namespace zelvo {

// A member of one of the hit list window's number boards: a bevel button that knows its index and handles no
// event, so the boards are display only.
class HitBoardButton : public platform::BevelButton {
    Q_OBJECT
public:
    HitBoardButton(int index, QWidget* parent);
};

// The hit list window: the winning sets of the last grading, the draw they were graded against, and two number
// boards. Like the draw entry dialog it is hidden, never closed, so its lists last until the next confirmation.
class HitForm : public platform::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "HitForm.HitForm";
    static HitForm& instance() { return platform::Window::instance<HitForm>(); }
    HitForm();

    QStringList DataBase_List; // line buffer of the hit list file

    platform::ListBox* StrGrid = nullptr; // the hit list
    platform::ListBox* matchGrid = nullptr; // the draw row
    platform::ControlArray<HitBoardButton> Number; // the selected hit
    platform::ControlArray<HitBoardButton> mNumber; // the draw panel
    platform::PushButton* WindowCloseButton = nullptr;
    platform::StaticText* CountLabel = nullptr;
    platform::BevelButton* JumpButton = nullptr;

    bool StrGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    void StrGrid_Change();
    bool matchGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column);
    void matchGrid_Change();
    void WindowCloseButton_Action();
    bool CountLabel_MouseDown(int x, int y);
    void JumpButton_Action();

    // After a grading has filled the list: the hit count, the jump button and the first hit selected.
    void showGradedHits();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
};

} // namespace zelvo
