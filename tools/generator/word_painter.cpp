#include "painters.h"

namespace art {

bool PaintWords(const AssetRow&, Canvas&) { return false; }

}  // namespace art
