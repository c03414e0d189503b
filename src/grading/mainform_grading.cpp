#include "shell/mainform.h"

namespace zelvo {

void Mainform::matchButton_Action() {}
void Mainform::resultButton_Action() {}
void Mainform::Matching_Func() {}

}  // namespace zelvo
