#pragma once

#include "platform/rb.h"

namespace zelvo {

// The About box: the game's balls as decoration, the title, version and revision; centred on the main screen.
class AboutForm : public rb::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "AboutForm.AboutForm";
    static AboutForm& instance() { return rb::Window::instance<AboutForm>(); }
    AboutForm();

    void bonus2Button_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
};

} // namespace zelvo
