#pragma once

#include "platform/rb.h"

namespace zelvo {

// The winning-numbers window beside the main window.
class infoForm : public rb::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "infoForm.infoForm";
    static infoForm& instance() { return rb::Window::instance<infoForm>(); }
    infoForm();

    rb::ListBox* StrGrid = nullptr;

protected:
    void Layout() override;
    void CreateControls() override;
};

}  // namespace zelvo
