#include "shell/mainform.h"

namespace zelvo {

void Mainform::ChoiceButton_Action() {}
void Mainform::DrawerButton_Action() {}

}  // namespace zelvo
