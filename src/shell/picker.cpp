#include "game/game.h"
#include "shell/mainform.h"

namespace zelvo {

namespace {

    // The member whose cell holds the point, or -1. Bounds are strict; column 0 is a pixel narrower than the others
    // and the eighth cell of the first row reaches four pixels further right.
    int pickerMember(int x, int y, int members)
    {
        for (int row = 0; row < 5; ++row) {
            if (!(404 + 16 * row < y && y < 421 + 16 * row))
                continue;
            const int columns = row == 0 ? 8 : 9;
            for (int col = 0; col < columns; ++col) {
                int low = col == 0 ? 195 : 194 + 16 * col;
                int high = (row == 0 && col == 7) ? 327 : 211 + 16 * col;
                if (!(low < x && x < high))
                    continue;
                int member = row == 0 ? col : 8 + 9 * (row - 1) + col;
                return member < members ? member : -1;
            }
        }
        return -1;
    }

} // namespace

void Mainform::SelectNumberButton_Action()
{
    const int member = pickerMember(MouseX(), MouseY(), SelectNumberButton.count());
    platform::BevelButton* b = SelectNumberButton(member);
    if (!b)
        return;
    const int c = SelectNumber_Flag;
    if (c == 0) {
        if (!b->Value()) {
            b->setValue(true);
            ++SelectNumber_Flag;
        }
    } else if (c <= 5) {
        if (!b->Value()) {
            b->setValue(true);
            ++SelectNumber_Flag;
        } else {
            b->setValue(false);
            --SelectNumber_Flag;
        }
    } else if (b->Value()) {
        b->setValue(false);
        --SelectNumber_Flag;
    }
}

} // namespace zelvo
