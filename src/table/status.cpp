#include "table/status.h"

#include <algorithm>
#include <array>

#include "shared/text.h"

namespace korvanta {

namespace {

// The tags and headings stay where the window design puts them.
constexpr std::array<int, 5> kTagLeft{0, 1320, 1545, 10560, 4440};
constexpr std::array<int, 5> kTagTop{0, 3050, 240, 3050, 4990};
constexpr std::array<int, 5> kHeadingLeft{0, 8040, 9000, 9960, 10800};
constexpr int kBoxWidth = 3615;
constexpr int kShadowOffset = 100;

// Opens the box of seat s at the given place; the height counts every meld line, also those
// past the twelve the box can show.
void OpenInfoBox(Game& g, int s, int left, int top, int height) {
    TableView& v = g.view();
    v.setText(Ctl::InfoPenalty, 0, PenaltyLine(g.Players[s]));
    for (int k = 1; k <= kMeldLines; ++k)
        v.setVisible(Ctl::InfoLine, k, false);
    v.move(Ctl::InfoBox, 0, left, top);
    v.resize(Ctl::InfoBox, 0, kBoxWidth, height);
    v.setVisible(Ctl::InfoBox, 0, true);
    v.resize(Ctl::InfoShadow, 0, kBoxWidth, height);
    v.move(Ctl::InfoShadow, 0, left + kShadowOffset, top + kShadowOffset);
    v.setVisible(Ctl::InfoShadow, 0, true);
    const SeatMeldLog& log = g.MeldLog[s];
    for (int k = 1; k <= std::min(log.Count, kMeldLines); ++k) {
        v.setText(Ctl::InfoLine, k, log.Lines[k]);
        v.setVisible(Ctl::InfoLine, k, true);
    }
}

int BoxHeight(const Game& g, int s) {
    return std::max(g.MeldLog[s].Count, 0) * 400 + 1000;
}

void CloseInfoBox(Game& g) {
    g.view().setVisible(Ctl::InfoBox, 0, false);
    g.view().setVisible(Ctl::InfoShadow, 0, false);
}

} // namespace

std::string PenaltyLine(const PlayerRec& seat) {
    return "ทิ้งทับสามใบ " + SignedText(seat.ThreeOnTopCount) + " ครั้ง ,ทิ้งดัมมี่ " +
           SignedText(seat.DummyDiscardCount) + " ครั้ง";
}

void ShowStatusBar(Game& g) {
    g.view().setVisible(Ctl::StatusStrip, 0, true);
}

void HideStatusBar(Game& g) {
    g.view().setVisible(Ctl::StatusStrip, 0, false);
}

void Form_MouseMove(Game& g, int /*button*/, int /*shift*/, int x, int y) {
    if (g.LabelHot) {
        for (int i = 1; i <= 4; ++i) {
            g.view().setUnderline(Ctl::NameTag, i, false);
            g.view().setForeColor(Ctl::NameTag, i, kTagGreen);
            g.view().setBorder(Ctl::LaidHeading, i, false);
        }
        g.LabelHot = false;
    }
    // A pull-down strip: it covers the corner once shown, so the next move over the table's
    // own surface is outside it and hides it again.
    if (y <= kStripPullDown && x <= kStripWidth)
        ShowStatusBar(g);
    else
        HideStatusBar(g);
}

void Timer4_Timer(Game& g) {
    if (!ValidSeat(g.CurrentPlayer)) return;
    ++g.BlinkCount;
    if (g.BlinkCount < 2) {
        g.view().setForeColor(Ctl::NameTag, g.CurrentPlayer, kTagGreen);
    } else {
        g.view().setForeColor(Ctl::NameTag, g.CurrentPlayer, kTagRed);
        g.BlinkCount = 0;
    }
}

void Label1_MouseMove(Game& g, int index, int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    if (!ValidSeat(index)) return;
    g.view().setUnderline(Ctl::NameTag, index, true);
    g.view().setForeColor(Ctl::NameTag, index, kTagYellow);
    g.LabelHot = true;
}

void Label4_MouseMove(Game& g, int index, int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    if (!ValidSeat(index)) return;
    g.view().setBorder(Ctl::LaidHeading, index, true);
    g.LabelHot = true;
}

void Label1_MouseDown(Game& g, int index, int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    if (!ValidSeat(index)) return;
    const int height = BoxHeight(g, index);
    int left = kTagLeft[index] + 500;
    int top = kTagTop[index] + 150;
    if (index == kRight) left = kTagLeft[index] - 3500;
    if (index == kUser) {
        // The user's box stands above his tag, its bottom edge 100 twips over it.
        left = kTagLeft[index] + 350;
        top = kTagTop[index] - height - 100;
    }
    OpenInfoBox(g, index, left, top, height);
}

void Label4_MouseDown(Game& g, int index, int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    if (!ValidSeat(index)) return;
    OpenInfoBox(g, index, kHeadingLeft[index] - 3500, 800, BoxHeight(g, index));
}

void Label1_MouseUp(Game& g, int /*index*/, int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    CloseInfoBox(g);
}

void Label4_MouseUp(Game& g, int /*index*/, int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    CloseInfoBox(g);
}

} // namespace korvanta
