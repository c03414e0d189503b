/*
 * Runs one program for a game: startUp sets the game, reopens the scheduler, picks a font, then
 * creates file types, the menu bar and the main window in that order; run wraps startUp and the
 * event loop with shutDown, which undoes that set-up.
 */
#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "game/game.h"
#include "platform/platform.h"
#include "shell/banner.h"
#include "shell/filetypes.h"
#include "shell/mainform.h"
#include "shell/menubar.h"

namespace zelvo {

namespace {

    void chooseFont()
    {
        // Japanese texts need a CJK face; prefer Noto Sans CJK where it is installed.
        const QStringList families = QFontDatabase::families();
        // The first installed family wins; with none installed, the application font stays
        // unchanged.
        for (const char* name : { "Noto Sans CJK JP", "Noto Sans JP", "IPAGothic", "VL Gothic" }) {
            if (families.contains(QString::fromLatin1(name))) {
                QFont f(QString::fromLatin1(name));
                f.setPixelSize(12);
                QApplication::setFont(f);
                return;
            }
        }
    }

} // namespace

void startUp(const Game& g)
{
    setGame(g);
    platform::Scheduler::instance().reopen();
    chooseFont();
    FileTypes::Initialize();
    MenuBar1::instance();
    Mainform::instance();
}

int run(const Game& g)
{
    startUp(g);
    int code = 0;
    // A quit asked for during start-up skips the event loop and returns its code.
    if (platform::QuitRequested())
        code = platform::QuitCode();
    else
        code = QApplication::exec();
    shutDown();
    return code;
}

void shutDown()
{
    platform::Scheduler::instance().killAll();
    platform::Window::closeAll();
    Banner::release();
    MenuBar1::release();
    FileTypes::release();
}

} // namespace zelvo
