#include "rules/announce.h"

namespace korvanta {

void AnnounceMeld(Game& /*g*/) {}

} // namespace korvanta
