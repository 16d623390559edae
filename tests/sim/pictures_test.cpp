#include <gtest/gtest.h>

#include <array>
#include <string>

#include "flow/newgame.h"
#include "flow/setups.h"
#include "flow/turn.h"
#include "rules/deal.h"
#include "support/fake_seam.h"
#include "support/user_player.h"

namespace korvanta::testing {
namespace {

// What the user sees of the cards: a card lost from the screen is lost to him even when the
// model still holds it. The view records only each card's face and back, shown or hidden.
class PictureView : public TableView {
  public:
    std::array<bool, 53> face{}, back{};
    bool turnOn = false;
    void setVisible(Ctl c, int i, bool v) override {
        if (i < 1 || i > 52) return;
        if (c == Ctl::CardFace) face[i] = v;
        if (c == Ctl::CardBack) back[i] = v;
    }
    void setTimer(TimerId t, bool on) override {
        if (t == TimerId::Turn) turnOn = on;
    }
};

// Empty when every card shows as it lies: the stock and the computer hands by their backs, the
// pile, the user's hand and every laid card by their faces.
std::string Shown(const Game& g, const PictureView& v) {
    auto bad = [&](int c, const char* where) {
        return std::string(where) + " card " + std::to_string(c) + " face " +
               std::to_string(v.face[c]) + " back " + std::to_string(v.back[c]);
    };
    const PlayerRec& t = g.Players[kTable];
    for (int i = 1; i <= t.HandCount; ++i)
        if (!v.back[t.Hand[i]] || v.face[t.Hand[i]]) return bad(t.Hand[i], "stock");
    for (int i = 1; i <= t.FaceUpCount; ++i)
        if (!v.face[t.FaceUp[i]]) return bad(t.FaceUp[i], "pile");
    for (int s = 1; s <= 4; ++s) {
        const PlayerRec& p = g.Players[s];
        for (int i = 1; i <= p.HandCount; ++i) {
            const int c = p.Hand[i];
            if (s == kUser ? !v.face[c] : (!v.back[c] || v.face[c]))
                return bad(c, s == kUser ? "user hand" : "computer hand");
        }
        for (int i = 1; i <= p.FaceUpCount; ++i)
            if (!v.face[p.FaceUp[i]]) return bad(p.FaceUp[i], "laid");
    }
    return {};
}

// Whole rounds at both kinds of table, the user's seat played through his own input handlers,
// checked after every turn and every action of the user.
TEST(CardPictures, EveryCardIsShownWhereItLies) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        Game g;
        PictureView view;
        ScriptedScreens screens;
        NoPause pause;
        SeededRandom random(seed), personRandom(seed * 31 + 7);
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        FillChatLines(g);
        g.Players[kUser].Name = "U";
        if (seed % 2) {
            SetupMissionBeginner(g);
            NewGame(g);
        } else {
            EndScoreHard_Click(g, 1 + static_cast<int>(seed % 3));
        }
        UserPlayer person(g, screens, personRandom);
        std::string where;
        person.afterEach = [&] {
            if (where.empty() && !g.RoundOver) {
                where = Shown(g, view);
                if (!where.empty()) where = "user action: " + where;
            }
        };
        for (int round = 1; round <= 5 && where.empty(); ++round) {
            if (round > 1) StartNewRound(g);
            where = Shown(g, view);
            for (int t = 0; t < 2000 && !g.RoundOver && where.empty(); ++t) {
                Timer1_Timer(g);
                if (!g.RoundOver && where.empty()) where = Shown(g, view);
                if (!g.RoundOver && g.CurrentPlayer == kUser && g.CanDrawStock && where.empty())
                    person.PlayTurn();
            }
            if (where.empty() && !g.RoundOver) where = "the round does not end";
            // The round-end display turns every card face up.
            for (int c = 1; c <= 52 && g.RoundOver && where.empty(); ++c)
                if (!view.face[c] || view.back[c])
                    where = "round end: card " + std::to_string(c) + " not face up";
            if (!where.empty())
                ADD_FAILURE() << "seed " << seed << " round " << round << ": " << where;
            if (g.GameOver) break;
        }
    }
}

} // namespace
} // namespace korvanta::testing
