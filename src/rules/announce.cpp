#include "rules/announce.h"

#include "rules/melds.h"
#include "shared/cards.h"
#include "shared/lists.h"
#include "shared/text.h"
#include "table/flight.h"

namespace korvanta {

namespace {

constexpr int kFlightFrames = 20;
// Each frame is drawn and held this long, so the whole flight takes about a third of a second.
constexpr int kFrameMs = 15;

struct StartPoint {
    int x, y;
    float heading[5]; // by seat 1..4
};
constexpr StartPoint kFromPile{5000, 3620, {0, 185, 90, 355, 270}};
constexpr StartPoint kFromHand{1500, 1600, {0, 270, 0, 345, 320}};

// Charges seat i one K of the running round when it gave away the combination just laid.
void ChargeSpeto(Game& g, int i) {
    const int m1 = g.FoundMeld[1], m2 = g.FoundMeld[2], m3 = g.FoundMeld[3];
    bool* flag = nullptr;
    if (g.SpetoRun234[i] && m1 == 1 && m2 == 2)
        flag = &g.SpetoRun234[i];
    else if (g.SpetoSet2[i] && m1 == 1 && (m2 == 14 || m2 == 27))
        flag = &g.SpetoSet2[i];
    else if (g.SpetoSetQ[i] && m3 == 50 && (m1 == 11 || m1 == 24))
        flag = &g.SpetoSetQ[i];
    else if (g.SpetoRun10JQ[i] && m1 == 48 && m2 == 49)
        flag = &g.SpetoRun10JQ[i];
    else if (g.SpetoRunJQK[i] && m1 == 49 && m2 == 50)
        flag = &g.SpetoRunJQK[i];
    else if (g.SpetoRunQKA[i] && m1 == 50 && m2 == 51)
        flag = &g.SpetoRunQKA[i];
    if (!flag) return;

    PlayerRec& p = g.Players[i];
    if (g.CurRound >= 0) {
        int& k = Grow(p.KByRound, static_cast<std::size_t>(g.CurRound));
        --k;
        g.view().setNamedText(Ctl::NameTag, i, p.Name, SignedText(k) + " K ");
    }
    *flag = false;
}

} // namespace

void AnnounceMeld(Game& g) {
    const int seat = g.CurrentPlayer;
    const bool validSeat = ValidSeat(seat);
    if (validSeat) g.view().setNamedText(Ctl::StatusLine, 0, g.Players[seat].Name, " หงายไพ่ที่เล่น");
    for (int k = 1; k <= 3; ++k)
        if (IsCard(g.FoundMeld[k])) g.view().setVisible(Ctl::CardBack, g.FoundMeld[k], false);
    SortFoundMeld(g);

    // The seat laying the meld is never charged by it.
    for (int i = 1; i <= 4; ++i)
        if (i != seat) ChargeSpeto(g, i);

    g.AnimFrame = 0;
    const StartPoint& start = g.TookFromPile ? kFromPile : kFromHand;
    g.AnimX = start.x;
    g.AnimY = start.y;
    if (validSeat) g.AnimAngle = start.heading[seat];

    for (int k = 1; k <= 3; ++k) {
        const int card = g.FoundMeld[k];
        if (!IsCard(card)) continue;
        g.view().raise(Ctl::CardFace, card);
        g.view().move(Ctl::CardFace, card, g.AnimX, g.AnimY);
        g.view().setVisible(Ctl::CardFace, card, true);
    }
    g.view().setTimer(TimerId::Flight, true);
    // The flight blocks as a computer player's pause does: each frame is drawn at once, with no
    // other event run in between.
    g.view().repaintNow();
    do {
        Timer3_Timer(g);
        g.view().repaintNow();
        g.pause().pauseMs(kFrameMs);
    } while (g.AnimFrame < kFlightFrames);
    g.view().setTimer(TimerId::Flight, false);

    for (int k = 1; k <= 3; ++k)
        if (IsCard(g.FoundMeld[k])) g.view().setVisible(Ctl::CardFace, g.FoundMeld[k], false);
    g.MeldDone = true;
}

} // namespace korvanta
