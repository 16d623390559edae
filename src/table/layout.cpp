/*
 * Places every card image of the table, in twips: a seat's hand, the stock with the newest
 * discard, and a seat's laid melds. Each function reads counts and card numbers from the player
 * records, bounds the counts to kHandMax, passes over entries that are not cards, and moves,
 * raises and shows the images through the view. LayoutTable does nothing once the round is over,
 * which leaves the round-end display untouched.
 */
#include "table/layout.h"

#include <algorithm>

#include "shared/cards.h"
#include "shared/lists.h"
#include "shared/text.h"

namespace korvanta {
namespace {

constexpr int kCentreX = 5800; // horizontal rows are centred here
constexpr int kColumnTop = 3500;

// Spacing between hand cards. A packed hand that is not the user's steps 150. Side columns step
// 250, or 150 beyond 12 cards. Other rows step 450 up to 12 cards, 350 up to 16, and 200 beyond
// that. HandPacked never changes the user's spacing.
int HandStep(int seat, int n, bool packed) {
    if (seat != kUser && packed) return 150;
    if (seat == kLeft || seat == kRight) return n > 12 ? 150 : 250;
    if (n <= 12) return 450;
    if (n <= 16) return 350;
    return 200;
}

// Counts read from the records never reach past their lists.
int Bounded(int count) {
    return std::clamp(count, 0, kHandMax);
}

} // namespace

void LayoutHand(Game& g, int seat) {
    if (seat < kLeft || seat > kUser) return;
    TableView& v = g.view();
    const PlayerRec& p = g.Players[seat];
    const int n = Bounded(p.HandCount);
    const int step = HandStep(seat, n, p.HandPacked);
    // Centres the row. With 13 user cards the step is 350 and base is 5800 - 7*350 = 3350, so the
    // last card lands at 3350 + 12*350 = 7550.
    const int base = kCentreX - ((n + 1) / 2) * step;
    const Ctl image = seat == kUser ? Ctl::CardFace : Ctl::CardBack;
    for (int i = 1; i <= n; ++i) {
        const int c = p.Hand[i];
        if (!IsCard(c)) continue;
        v.setVisible(image, c, true);
        v.raise(image, c);
        const int along = (i - 1) * step;
        switch (seat) {
        case kLeft:
            v.move(image, c, 200, kColumnTop + along);
            break;
        case kTop:
            v.move(image, c, base + along, 150);
            break;
        case kRight:
            v.move(image, c, 10880, kColumnTop + along);
            break;
        default:
            v.move(image, c, base + along, 6700);
            break;
        }
    }
}

void LayoutTable(Game& g) {
    if (g.RoundOver) return; // the round-end display owns the table now
    TableView& v = g.view();
    const PlayerRec& table = g.Players[kTable];
    v.setText(Ctl::StockCounter, 0, "เหลือ " + SignedText(table.HandCount) + " ใบ");

    // The stock spreads closer as it grows. Ten cards use gap 150 from 180, which puts the last at
    // 180 + 9*150 = 1530; five or fewer keep gap 300 from 250.
    const int n = Bounded(table.HandCount);
    int gap = 300, start = 250;
    if (n > 16) {
        gap = 70, start = 180;
    } else if (n >= 11) {
        gap = 100, start = 180;
    } else if (n >= 8) {
        gap = 150, start = 180;
    } else if (n >= 6) {
        gap = 220, start = 180;
    }
    for (int i = 1; i <= n; ++i) {
        const int c = table.Hand[i];
        // Only the spread changes; the stock keeps the deal's Top, visibility and stacking.
        if (IsCard(c)) v.setLeft(Ctl::CardBack, c, start + (i - 1) * gap);
    }

    // Only the newest discard is moved. From the 13th discard on it goes to a second row: card 12
    // sits at 2550 + 12*450 = 7950 in the first row, while card 13 sits at 2550 + 1*450 in the
    // lower one.
    const int p = table.FaceUpCount;
    if (p > 0 && p <= kHandMax) {
        const int c = table.FaceUp[p];
        if (IsCard(c)) {
            const int row = p >= 13 ? 1 : 0;
            const int first = p >= 13 ? 12 : 0;
            v.raise(Ctl::CardFace, c);
            v.move(Ctl::CardFace, c, 2550 + (p - first) * 450, 3000 + row * 550);
            v.setVisible(Ctl::CardFace, c, true);
        }
    }
}

void LayoutMelds(Game& g, int seat) {
    if (seat < kLeft || seat > kUser) return;
    TableView& v = g.view();
    PlayerRec& p = g.Players[seat];
    const int f = Bounded(p.FaceUpCount);
    const int groups = p.MeldCount;
    // Records where the newest group ends, so MeldEnd[groups - 1] marks where that group began.
    if (groups >= 1) Grow(p.MeldEnd, static_cast<std::size_t>(groups)) = f;

    if (seat == kLeft || seat == kRight) {
        // One row per group; only the newest group is placed, the earlier ones keep theirs.
        if (groups < 1) return;
        const int x0 = seat == kLeft ? 1250 : 9400;
        const int top = kColumnTop + (groups - 1) * 350;
        // Example: with two groups, MeldEnd[1] = 3 and seven laid cards, cards 4 to 7 go to the
        // row at 3500 + 350 = 3850, 200 twips apart.
        const int from = std::clamp(ValueAt(p.MeldEnd, groups - 1), 0, f);
        int col = 0;
        for (int k = from + 1; k <= f; ++k, ++col) {
            const int c = p.FaceUp[k];
            if (!IsCard(c)) continue;
            v.raise(Ctl::CardFace, c);
            v.move(Ctl::CardFace, c, x0 + col * 200, top);
            v.setVisible(Ctl::CardFace, c, true);
        }
        return;
    }

    // One centred row of every laid card, placed again as it grows.
    const int step = f > 16 ? 230 : 350;
    const int base = kCentreX - ((f + 1) / 2) * step;
    const int top = seat == kTop ? 1440 : 5420;
    for (int k = 1; k <= f; ++k) {
        const int c = p.FaceUp[k];
        if (!IsCard(c)) continue;
        v.raise(Ctl::CardFace, c);
        v.move(Ctl::CardFace, c, base + (k - 1) * step, top);
        if (seat == kUser) v.setEnabled(Ctl::CardFace, c, false); // laid cards take no clicks
        v.setVisible(Ctl::CardFace, c, true);
    }
}

} // namespace korvanta
