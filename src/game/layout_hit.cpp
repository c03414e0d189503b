#include "layout_hit.h"

namespace zelvo {

const HitLayout kHitLayout7{};
const HitLayout kHitLayout6{};
const HitLayout kHitLayout5{};

}  // namespace zelvo
