#pragma once

#include <QString>

namespace rb {
class BevelButton;
class StaticText;
} // namespace rb

namespace zelvo {

class Mainform;

// The main window's control states that the start, the stop, the run end, the reset and the list
// load put together, each in its own order.
namespace controls {

    inline const QString kIdleText = QStringLiteral("セット");
    inline const QString kRunningText = QStringLiteral("ストップ");
    inline const QString kSettingText = QStringLiteral("セット中");
    inline const QString kZeroTime = QStringLiteral("処理時間：00：00：00");
    inline const QString kNoSets = QStringLiteral("セット数：0");

    // Writes the colour only when it differs: generator bodies call these once per set.
    void setColour(rb::StaticText* label, unsigned rgb);
    // A command button and the label beside it (black while enabled, grey while disabled).
    void setCommand(rb::BevelButton* button, rb::StaticText* label, bool enabled);
    // The jump button, its two pop-up menus and their labels.
    void setJumpControls(Mainform& m, bool enabled);
    // The Jump & Choice button, pop-up menu, shift box and their labels.
    void setJumpChoiceControls(Mainform& m, bool enabled);
    // The set-count pop-up menu and the four option boxes.
    void setOptionBoxes(Mainform& m, bool enabled);
    // Ascending on every column of the set list.
    void setAscendingSort(Mainform& m);
    // "セット数：" selected row + 1 " / " row count.
    QString countText(int listIndex, int listCount);

} // namespace controls
} // namespace zelvo
