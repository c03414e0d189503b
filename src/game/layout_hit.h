#pragma once

// Window geometry and texts of the hit windows that differ between the games.
namespace zelvo {

struct HitLayout {
    int width = 0;
    int height = 330;
    int listWidth = 0; // StrGrid, matchGrid and CountLabel
    const char* StrGridWidths = "";
    const char* matchGridWidths = "";
    int numberX = 0; // left of the hit board `Number`; ten members per column
    int mNumberX = 0; // left of the draw panel `mNumber`
    int closeLeft = 0; // WindowCloseButton
};

extern const HitLayout kHitLayout7;
extern const HitLayout kHitLayout6;
extern const HitLayout kHitLayout5;

} // namespace zelvo
