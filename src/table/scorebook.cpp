#include "table/scorebook.h"

namespace korvanta {

void ScoreBrdItem_Click(Game& /*g*/) {}

} // namespace korvanta
