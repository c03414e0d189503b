/*
 * Hit-window geometry for each game, listed in HitLayout's member order, with K+3 StrGrid column
 * widths.
 */
#include "layout_hit.h"

namespace zelvo {

const HitLayout kHitLayout7 { 525, 330, 286, "25,25,25,25,25,25,25,30,15,50", "25,25,25,25,25,25,25,30,30", 328, 424,
    413 };
const HitLayout kHitLayout6 { 524, 330, 261, "25,25,25,25,25,25,30,15,50", "25,25,25,25,25,25,30", 302, 417, 406 };
const HitLayout kHitLayout5 { 474, 330, 236, "25,25,25,25,25,30,15,50", "25,25,25,25,25,30", 277, 372, 362 };

} // namespace zelvo
