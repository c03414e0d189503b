#pragma once

// Window geometry and texts of the hit windows that differ between the games.
namespace zelvo {

struct HitLayout {
    int unused = 0;
};

extern const HitLayout kHitLayout7;
extern const HitLayout kHitLayout6;
extern const HitLayout kHitLayout5;

}  // namespace zelvo
