#pragma once

#include <QStringList>

#include "platform/rb.h"

namespace zelvo {

// A member of one of the hit list window's number boards: a bevel button that knows its index and handles no
// event, so the boards are display only.
class HitBoardButton : public rb::BevelButton {
    Q_OBJECT
public:
    HitBoardButton(int index, QWidget* parent);
};

// The hit list window: the winning sets of the last grading, the draw they were graded against, and two number
// boards. Like the draw entry dialog it is hidden, never closed, so its lists last until the next confirmation.
class HitForm : public rb::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "HitForm.HitForm";
    static HitForm& instance() { return rb::Window::instance<HitForm>(); }
    HitForm();

    QStringList DataBase_List; // line buffer of the hit list file

    rb::ListBox* StrGrid = nullptr; // the hit list
    rb::ListBox* matchGrid = nullptr; // the draw row
    rb::ControlArray<HitBoardButton> Number; // the selected hit
    rb::ControlArray<HitBoardButton> mNumber; // the draw panel
    rb::PushButton* WindowCloseButton = nullptr;
    rb::StaticText* CountLabel = nullptr;
    rb::BevelButton* JumpButton = nullptr;

    bool StrGrid_CellBackgroundPaint(rb::Graphics& g, int row, int column);
    void StrGrid_Change();
    bool matchGrid_CellBackgroundPaint(rb::Graphics& g, int row, int column);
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
