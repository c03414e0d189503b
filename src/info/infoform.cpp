#include "infoform.h"

namespace zelvo {

infoForm::infoForm() : rb::Window(QString::fromLatin1(kClassName)) {}

void infoForm::Layout()
{
    setContentSize(300, 300);
    setHasCloseBox(false);
}

void infoForm::CreateControls()
{
    StrGrid = new rb::ListBox(content());
    rb::placeControl(StrGrid, this, QStringLiteral("StrGrid"), 0, 0, 300, 200);
}

}  // namespace zelvo
