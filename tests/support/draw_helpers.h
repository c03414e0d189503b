#pragma once

#include <QtTest>

#include "game/game.h"
#include "grading/matchform.h"
#include "platform/platform.h"
#include "shell/mainform.h"
#include "support/game_helpers.h"

namespace zelvo::test {

// The numbers whose board members are pressed.
template <class Button> QList<int> pressed(const platform::ControlArray<Button>& board)
{
    QList<int> numbers;
    for (Button* b : board)
        if (b->Value())
            numbers << b->Index() + 1;
    return numbers;
}

// Opens the draw entry dialog through the main window's button, types the draw (main numbers, then bonus
// numbers) and presses "O.K".
inline void confirm(const QStringList& typed)
{
    Mainform& m = Mainform::instance();
    m.matchButton->setEnabled(true);
    QTest::mouseClick(m.matchButton, Qt::LeftButton);
    matchForm& f = matchForm::instance();
    for (size_t i = 0; i < f.matchEdit.size(); ++i)
        f.matchEdit[i]->setText(typed.value(int(i)));
    for (size_t i = 0; i < f.bonusEdit.size(); ++i)
        f.bonusEdit[i]->setText(typed.value(int(f.matchEdit.size() + i)));
    QTest::mouseClick(f.OKButton, Qt::LeftButton);
}

} // namespace zelvo::test
