#pragma once
// The help window's text and layout: the rules of the game and a short guide to playing, in
// Thai, and where the text box and the close button go when the window is resized.
#include <optional>
#include <string>

namespace korvanta {

inline constexpr const char* kHelpCaption = "Help";
inline constexpr const char* kHelpTitle = "วิธีเล่นKorvanta";
inline constexpr const char* kHelpClose = "&Close";

// The help text: every line begins with an asterisk, lines of asterisks frame the blocks,
// headings are underlined with equals signs. Lines end with "\n".
const std::string& HelpText();

// Design of the help window, in twips.
constexpr int kHelpClientWidth = 6990;
constexpr int kHelpClientHeight = 8280;
constexpr int kHelpLeft = 4860;
constexpr int kHelpTop = 345;
constexpr int kHelpTextTop = 600;
constexpr int kHelpTextLeft = 0;
constexpr int kHelpTextSize = 6975;
constexpr int kHelpCloseLeft = 2760;
constexpr int kHelpCloseTop = 7800;
constexpr int kHelpCloseWidth = 1095;
constexpr int kHelpCloseHeight = 375;
// The window's frame as its design measured the outer size: borders and caption bar.
constexpr int kHelpFrameWidth = 120;
constexpr int kHelpFrameHeight = 405;

// Where the text box and the close button go for a window of outer size width x height
// twips. A size the text box cannot take (below 0) is left out: the box keeps its old one.
struct HelpLayout {
    std::optional<int> textHeight;
    std::optional<int> textWidth;
    int closeTop = 0;
    int closeLeft = 0;
};
HelpLayout HelpResize(int width, int height);

} // namespace korvanta
