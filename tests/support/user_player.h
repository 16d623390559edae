#pragma once
// A test player for the user's seat: it plays his turn the way a person does, through the
// user's own input handlers only (double-clicks on the stock and the pile, the play menu, picks,
// swaps, the dummy-kind pop-up, answers to the boxes), choosing at random among what a person
// might try, refused moves included. The headless games use it for seat 4.
#include <algorithm>
#include <functional>
#include <vector>

#include "rules/game.h"
#include "rules/melds.h"
#include "shared/random.h"
#include "support/fake_seam.h"
#include "table/input.h"

namespace korvanta::testing {

class UserPlayer {
  public:
    // Called after every single action of the user, for the checks of the headless games.
    std::function<void()> afterEach;

    UserPlayer(Game& g, ScriptedScreens& screens, Random& random)
        : g_(g), screens_(screens), random_(random) {}

    // Plays the turn that the turn loop has just opened, up to the discard that ends it (or, if
    // the round has ended meanwhile, to nothing more). Returns the number of actions taken.
    int PlayTurn() {
        actions_ = 0;
        screens_.onPopup = [this](Menu m) { OnPopup(m); };
        if (!g_.CanDrawStock && !g_.CanTakePile) return 0;
        DrawOrTake();
        for (int round = 0; round < 3 && !g_.RoundOver; ++round) {
            if (Chance(0.3)) Arrange();
            LayMelds();
            LayOffs();
        }
        if (Chance(0.1)) Act([&] { imgCard_MouseUp(g_, AnyHandCard(), kRightButton, 0, 0, 0); });
        Discard();
        screens_.onPopup = nullptr;
        return actions_;
    }

  private:
    Game& g_;
    ScriptedScreens& screens_;
    Random& random_;
    int actions_ = 0;
    Menu choose_ = Menu::Game; // the item to choose in the next pop-up (Game: close it)

    bool Chance(double p) { return random_.next() < p; }
    int Pick(int n) { return DrawOneTo(random_, n); }

    template <class F> void Act(F&& f) {
        f();
        ++actions_;
        if (afterEach) afterEach();
    }

    std::vector<int> Hand() const {
        const PlayerRec& u = g_.Players[kUser];
        std::vector<int> h;
        for (int i = 1; i <= std::min(u.HandCount, kHandMax); ++i)
            h.push_back(u.Hand[i]);
        return h;
    }
    int AnyHandCard() {
        const auto h = Hand();
        return h.empty() ? 0 : h[Pick(static_cast<int>(h.size())) - 1];
    }

    void OnPopup(Menu m) {
        const Menu item = choose_;
        choose_ = Menu::Game;
        if (m == Menu::DummyKind) {
            if (item == Menu::DummySets) showdummyTongItem_Click(g_);
            if (item == Menu::DummyRuns) showDummyStateItem_Click(g_);
            return;
        }
        // The play menu popped up by a click: sometimes he takes an item from it.
        if (m == Menu::PlayMenu && Chance(0.3)) {
            switch (Pick(3)) {
            case 1:
                mnuPlayArrangeCard_Click(g_);
                break;
            case 2:
                mnuPlayShowCard_Click(g_);
                break;
            default:
                mnuPlayDrawnCard_Click(g_);
                break;
            }
        }
    }

    void DrawOrTake() {
        const PlayerRec& pile = g_.Players[kTable];
        if (pile.FaceUpCount > 0 && Chance(0.5)) {
            const int card = pile.FaceUp[Pick(std::min(pile.FaceUpCount, kHandMax))];
            DoubleClick(card);
            if (g_.TookFromPile) {
                LayTakenMeld();
                return;
            }
        }
        const PlayerRec& stock = g_.Players[kTable];
        const int top = stock.HandCount >= 1 ? stock.Hand[stock.HandCount] : 1;
        Act([&] { DeckCard_DblClick(g_, top); });
    }

    // Three hand cards the user may lay now, or an empty list.
    std::vector<int> FindMeld() const {
        const auto h = Hand();
        const int n = static_cast<int>(h.size());
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int k = j + 1; k < n; ++k)
                    if (IsLegalHumanMeld(g_, h[i], h[j], h[k])) return {h[i], h[j], h[k]};
        return {};
    }

    // A double-click as the window delivers it: the first click's release, then the double-click
    // (its own release is not passed on).
    void DoubleClick(int card) {
        Act([&] { imgCard_MouseUp(g_, card, kLeftButton, 0, 0, 0); });
        Act([&] { imgCard_DblClick(g_, card); });
    }

    void PickThree(const std::vector<int>& cards) {
        for (int c : cards)
            Act([&] { imgCard_MouseUp(g_, c, kLeftButton, 0, 0, 0); });
    }

    void LayTakenMeld() {
        // Sometimes a wrong guess first: three cards that may not make the meld.
        if (Chance(0.2) && g_.Players[kUser].HandCount >= 3) {
            PickThree({AnyHandCard(), AnyHandCard(), AnyHandCard()});
            if (!g_.TookFromPile) return;
        }
        const auto meld = FindMeld();
        if (!meld.empty()) PickThree(meld);
    }

    void Arrange() {
        Act([&] { mnuPlayArrangeCard_Click(g_); });
        const int swaps = Pick(3);
        for (int s = 0; s < swaps && g_.ArrangeMode; ++s)
            Act([&] { imgCard_MouseUp(g_, AnyHandCard(), kLeftButton, 0, 0, 0); });
    }

    void LayMelds() {
        if (!g_.MeldMode) Act([&] { mnuPlayShowCard_Click(g_); });
        // Picks left over from a double-click: the menu item starts the count again.
        if (g_.MeldPickCount != 0) Act([&] { mnuPlayShowCard_Click(g_); });
        if (Chance(0.2) && g_.Players[kUser].HandCount > 3)
            PickThree({AnyHandCard(), AnyHandCard(), AnyHandCard()});
        for (int guard = 0; guard < 10 && g_.MeldMode; ++guard) {
            const auto meld = FindMeld();
            if (meld.empty() || !Chance(0.9)) break;
            PickThree(meld);
        }
    }

    void LayOffs() {
        if (!g_.MeldMode) Act([&] { mnuPlayShowCard_Click(g_); });
        for (int guard = 0; guard < 10 && g_.MeldMode && g_.Players[kUser].HandCount >= 2;
             ++guard) {
            int card = 0;
            Menu kind = Menu::Game;
            for (int c : Hand()) {
                if (std::count(g_.SetLayOffCards.begin(), g_.SetLayOffCards.end(), c))
                    card = c, kind = Menu::DummySets;
                else if (std::count(g_.RunLayOffCards.begin(), g_.RunLayOffCards.end(), c))
                    card = c, kind = Menu::DummyRuns;
            }
            if (card == 0 || !Chance(0.8)) {
                // Now and then a card that is no dummy card, or no kind chosen.
                if (Chance(0.2)) DoubleClick(AnyHandCard());
                return;
            }
            choose_ = Chance(0.9) ? kind : Menu::Game;
            const int before = g_.Players[kUser].HandCount;
            DoubleClick(card);
            if (g_.Players[kUser].HandCount == before) return; // refused (kind or taken card)
        }
    }

    void Discard() {
        if (!g_.DiscardMode) Act([&] { mnuPlayDrawnCard_Click(g_); });
        for (int guard = 0; guard < 20 && !g_.RoundOver; ++guard) {
            // The warnings: usually OK, sometimes Cancel and another card.
            const bool cancel = Chance(0.3);
            screens_.answers = {cancel ? MsgResult::Cancel : MsgResult::Ok};
            const auto shown = screens_.messages.size();
            DoubleClick(AnyHandCard());
            screens_.answers.clear();
            if (!(cancel && screens_.messages.size() > shown)) return;
        }
    }
};

} // namespace korvanta::testing
