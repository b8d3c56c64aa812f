#include "painters.h"

namespace art {

bool PaintGlyphs(const AssetRow&, Canvas&) { return false; }

}  // namespace art
