#include "layout_info.h"

namespace zelvo {

const InfoLayout kInfoLayout7{};
const InfoLayout kInfoLayout6{};
const InfoLayout kInfoLayout5{};

}  // namespace zelvo
