#pragma once

// Window geometry and texts of the info windows that differ between the games.
namespace zelvo {

struct InfoLayout {
    int unused = 0;
};

extern const InfoLayout kInfoLayout7;
extern const InfoLayout kInfoLayout6;
extern const InfoLayout kInfoLayout5;

}  // namespace zelvo
