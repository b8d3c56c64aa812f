#include "painters.h"

namespace art {

bool PaintScreens(const AssetRow&, Canvas&) { return false; }

}  // namespace art
