#include <QFileInfo>

#include "game/game.h"
#include "info/infoform.h"
#include "shell/mainform.h"

namespace zelvo {

void Mainform::RLoad_Func()
{
    const Game& g = game();
    const QString path = rb::GetFolderItem(g.historyFile);
    if (!QFileInfo::exists(path)) {
        rb::MsgBox(g.missingHistoryMessage);
        if (!matchOpen_Flag)
            rb::Quit(0);  // at start-up there is nothing to keep
        return;
    }
    matchOpen_Flag = true;
    infoForm::instance();
}

}  // namespace zelvo
