/*
 * Holds one MenuBar1 in a file-local pointer: instance() creates it on first call, and release()
 * deletes it and resets the pointer so the next instance() builds a new one.
 */
#include "menubar.h"

#include "game/game.h"

namespace zelvo {

namespace {
    MenuBar1* g_instance = nullptr;
}

MenuBar1& MenuBar1::instance()
{
    if (!g_instance)
        g_instance = new MenuBar1();
    return *g_instance;
}

void MenuBar1::release()
{
    delete g_instance;
    g_instance = nullptr;
}

MenuBar1::MenuBar1()
{
    Untitled0();
}

void MenuBar1::Untitled0()
{
    // The title reads game(), so setGame must run before the first instance().
    auto* file = new platform::MenuItem(QStringLiteral("FileMenu"), QStringLiteral("Zelvo ") + game().menuTagline);
    m_root.Append(file);
    m_root.Child(QStringLiteral("FileMenu"))
        ->Append(new platform::MenuItem(QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q")));
    m_root.Child(QStringLiteral("FileMenu"))
        ->Append(new platform::MenuItem(QStringLiteral("aboutMenu"), QStringLiteral("Zelvoについて...")));
}

} // namespace zelvo
