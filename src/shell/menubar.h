#pragma once

#include "platform/window.h"

namespace zelvo {

// The one menu bar of the program: a single menu with the Quit and About commands, which the main window handles.
class MenuBar1 {
public:
    static MenuBar1& instance();
    static void release();
    platform::MenuItem* root() { return &m_root; }

private:
    MenuBar1();
    void Untitled0();
    platform::MenuItem m_root { QStringLiteral("MenuBar1") };
};

} // namespace zelvo
