#pragma once
// Putting a skin's picture on the table window, and the built-in skin list.
#include <cstdint>
#include <string>

#include "rules/game.h"

namespace korvanta {

// Puts skin index's picture on the window and the status strip. Changes neither CurrentSkin,
// the back colour, the decoration nor the menu checks: the callers do what they need of those.
void ApplySkin(Game& g, int index);

// The seven built-in skins with their pictures in folder; skin 5 current, random skins off.
// The skin list falls back to this when it has no readable file.
void UseBuiltInSkins(Game& g, const std::string& folder);

// The window's back colour that choosing skin index from the menu sets; false for the skins
// that keep the colour the window has (6 and up).
bool SkinBackColor(int index, std::uint32_t& bgr);

} // namespace korvanta
