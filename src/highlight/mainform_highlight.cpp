/*
 * Colours the winning-numbers window's recent-draw fields for one ball of the main list's selected
 * set; x_Func picks the ball's colour and highlightRecentDraws applies the step.
 */
#include "game/game.h"
#include "highlight/highlight.h"
#include "highlight/recent_draw_highlight.h"
#include "info/infoform.h"
#include "shell/mainform.h"

namespace zelvo {

void highlightRecentDraws(const platform::ListBox& list, int ball, QRgb colour)
{
    const Game& g = game();
    const int row = list.ListIndex();
    const QStringList setCells = row >= 0 ? list.RowCells(row) : QStringList();
    // The 1-based ball becomes the 0-based one ballStep expects, so ball 1 is step 0, the one that
    // resets every field first.
    const highlight::BallStep step = highlight::ballStep(g, Mainform::instance().matchBase_List, setCells, ball - 1);

    infoForm& info = infoForm::instance();
    if (step.resetFirst) {
        for (const auto& rowFields : info.mainFields)
            for (platform::StaticText* field : rowFields)
                field->setTextColor(unsigned(highlight::kResetColour));
    }
    for (const highlight::Field& field : step.marks)
        info.mainFields[size_t(field.row)][size_t(field.position)]->setTextColor(unsigned(colour));
}

void Mainform::x_Func(int ball)
{
    highlightRecentDraws(*StrGrid, ball, highlight::ballColour(ball - 1));
}

} // namespace zelvo
