#include <new>
#include <optional>

#include "game/game.h"
#include "history/history_file.h"
#include "info/infoform.h"
#include "shell/control_states.h"
#include "shell/mainform.h"

namespace zelvo {

void Mainform::RLoad_Func()
{
    const Game& g = game();
    auto refuse = [this, &g] {
        platform::MsgBox(g.missingHistoryMessage);
        // Only at start-up is there nothing to keep. Later the loaded history and the unsaved lists stay as they are.
        if (!matchOpen_Flag)
            platform::Quit(0);
    };
    // A file that is there but cannot be read (a folder, a pipe, a device), or whose draws would not fit in memory,
    // is reported like a missing one, before anything changes. The line buffer grows by one element per draw line
    // at every load and is copied while the new one is made aside: what it holds already is taken from the budget.
    const qint64 held = qint64(matchBase_List.size()) * qint64(sizeof(QString));
    std::optional<HistoryFile> history
        = readHistoryFile(platform::GetFolderItem(g.historyFile), g, platform::MemoryBudget() - held);
    if (!history)
        return refuse();

    // The new table is built aside and put in place in one step, so a reader never sees the line buffer half
    // filled, and a load that runs out of memory changes nothing.
    QStringList table;
    try {
        table = matchBase_List;
        loadRecentTable(table, *history, g);
    } catch (const std::bad_alloc&) {
        return refuse();
    }
    // The rows have the history list's columns: putting them in place allocates nothing and cannot fail.
    matchGrid->ReplaceRows(std::move(history->rows));
    history.reset();
    matchBase_List = std::move(table);

    matchOpen_Flag = true;
    // A generation run keeps the buttons as it set them; its end puts them right for the list.
    if (SetText->Text() != controls::kRunningText) {
        SetButton->setEnabled(true);
        const bool hasSets = StrGrid->ListCount() > 0;
        ResetButton->setEnabled(hasSets);
        setLabelEnabled(ResetText, hasSets);
    }
    matchGrid->setListIndex(0); // ignored when the history holds no draw

    // The first use of the winning-numbers window creates it (docked, chart and strips prepared).
    infoForm& info = infoForm::instance();
    info.blankChart();
    for (const ChartWrite& write : drawChartWrites(matchBase_List, g))
        info.StrGrid->setCell(write.row, write.column, write.text);

    const QList<RecentDrawField> fields = recentDrawFields(matchBase_List, g);
    for (const RecentDrawField& field : fields) {
        if (platform::StaticText* text = info.recentField(field.name))
            text->setTextColor(field.textColour);
    }
    for (const RecentDrawField& field : fields) {
        if (platform::StaticText* text = info.recentField(field.name))
            text->setText(field.text);
    }
}

} // namespace zelvo
