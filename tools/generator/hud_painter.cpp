#include "painters.h"

namespace art {

bool PaintHud(const AssetRow&, Canvas&) { return false; }

}  // namespace art
