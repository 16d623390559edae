#include "table/skin.h"

namespace korvanta {

void ApplySkin(Game& /*g*/, int /*index*/) {}

} // namespace korvanta
