#pragma once

#include <QString>

namespace zelvo {

// "処理時間：HH：MM：SS" for a run that has lasted `seconds`. Fractions are dropped, hours wrap at 60
// like the other fields, and a negative or unreadable duration shows as zero.
QString elapsedTimeText(double seconds);

} // namespace zelvo
