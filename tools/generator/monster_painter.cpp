#include "painters.h"

namespace art {

bool PaintMonsters(const AssetRow&, Canvas&) { return false; }

}  // namespace art
