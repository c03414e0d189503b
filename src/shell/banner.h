#pragma once

class QPixmap;

namespace zelvo {

// The banner picture of the chosen-list window: "banner.png" beside the program, read once and kept.
class Banner {
public:
    // The picture, or nullptr when there is none (the next call looks again).
    static const QPixmap* afi();
    static void release();
};

} // namespace zelvo
