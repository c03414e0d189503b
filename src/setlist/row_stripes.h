#pragma once

#include "platform/listbox.h"

namespace zelvo {

// The lists' row stripes: even rows light blue, odd rows white, painted behind the cell's text.
inline bool paintRowStripe(platform::Graphics& g, int row)
{
    g.setForeColor(row % 2 == 0 ? 0xEDF3FEu : 0xFFFFFFu); // RGB(237,243,254)
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

} // namespace zelvo
