#pragma once

#include "platform/platform.h"

namespace zelvo {

// The About box: the game's balls as decoration, the title, version and revision; centred on the main screen.
class AboutForm : public platform::Window {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "AboutForm.AboutForm";
    static AboutForm& instance() { return platform::Window::instance<AboutForm>(); }
    AboutForm();

    void bonus2Button_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
};

} // namespace zelvo
