#include "shell/mainform.h"

namespace zelvo {

void Mainform::x_Func(int) {}

}  // namespace zelvo
