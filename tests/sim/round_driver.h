#pragma once
// Whole rounds played headless: the turn loop plays the three computer seats and a simple test
// player plays the user's seat through the same moves (draw, or take with its meld; now and then
// a further meld or a lay-off; a discard). After every move the table is checked: each of the 52
// cards lies in exactly one place, the counts match their lists, each speto flag is held by at
// most one seat, and every turn goes to a seat 1 to 4.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "flow/newgame.h"
#include "flow/setups.h"
#include "flow/turn.h"
#include "rules/announce.h"
#include "rules/deal.h"
#include "rules/discard.h"
#include "rules/melds.h"
#include "rules/moves.h"
#include "shared/random.h"
#include "support/fake_seam.h"

namespace korvanta::testing {

// The Mission tables, and the Normal tables at their highest end score (the longest games, the
// strongest handicaps).
enum class TableKind { Beginner, Vip, NormalBeginner, NormalVip };

// What went wrong first, or empty.
inline std::string CheckTable(const Game& g) {
    std::ostringstream err;
    std::array<int, 53> seen{};
    auto count = [&](const char* where, int rec, const std::array<int, kHandMax + 1>& list, int n) {
        if (n < 0 || n > kHandMax) {
            err << where << " of " << rec << " counts " << n << "; ";
            return;
        }
        for (int i = 1; i <= n; ++i) {
            const int c = list[static_cast<std::size_t>(i)];
            if (c < 1 || c > 52)
                err << where << " of " << rec << " holds " << c << " at " << i << "; ";
            else
                ++seen[static_cast<std::size_t>(c)];
        }
    };
    for (int r = 0; r <= 4; ++r) {
        const PlayerRec& p = g.Players[static_cast<std::size_t>(r)];
        count(r == 0 ? "stock" : "hand", r, p.Hand, p.HandCount);
        count(r == 0 ? "pile" : "laid cards", r, p.FaceUp, p.FaceUpCount);
    }
    for (int c = 1; c <= 52; ++c)
        if (seen[static_cast<std::size_t>(c)] != 1)
            err << "card " << c << " lies in " << seen[static_cast<std::size_t>(c)] << " places; ";

    for (int s = 1; s <= 4; ++s) {
        const PlayerRec& p = g.Players[static_cast<std::size_t>(s)];
        if (g.MeldLog[static_cast<std::size_t>(s)].Count != p.MeldCount)
            err << "seat " << s << " logged " << g.MeldLog[static_cast<std::size_t>(s)].Count
                << " groups of " << p.MeldCount << "; ";
        // A dark-knock lay-down lays its seven cards as no group.
        const bool layDown = p.KnockedDark && p.MeldCount == 0;
        if (!layDown && p.MeldCount < static_cast<int>(p.MeldEnd.size()) &&
            p.MeldEnd[static_cast<std::size_t>(p.MeldCount)] != p.FaceUpCount)
            err << "seat " << s << " has " << p.FaceUpCount << " laid cards, its groups end at "
                << p.MeldEnd[static_cast<std::size_t>(p.MeldCount)] << "; ";
    }

    const std::array<const SeatFlags*, 6> flags{&g.SpetoRun234,  &g.SpetoSet2,   &g.SpetoSetQ,
                                                &g.SpetoRun10JQ, &g.SpetoRunJQK, &g.SpetoRunQKA};
    for (std::size_t f = 0; f < flags.size(); ++f) {
        int holders = 0;
        for (int s = 1; s <= 4; ++s)
            holders += (*flags[f])[static_cast<std::size_t>(s)] ? 1 : 0;
        if (holders > 1) err << "speto flag " << f << " held by " << holders << " seats; ";
    }
    return err.str();
}

// A view that checks the table at every status line: each move writes it before it changes a
// card, and every turn step writes one, so every move is checked before the next one.
class SimView : public TableView {
  public:
    Game* game = nullptr;
    bool turnTimerOn = false;
    bool inTick = false;      // the turn loop's tick is running
    bool firstOfTick = false; // the next status line is the tick's first
    int tickSeat = 0;         // the seat whose turn the tick is
    std::string failure;
    long checks = 0;

    void setText(Ctl c, int, const std::string&) override {
        if (c != Ctl::StatusLine || !game || !failure.empty()) return;
        Check("status line");
        if (inTick && firstOfTick) {
            firstOfTick = false;
            tickSeat = game->CurrentPlayer;
            if (game->CurrentPlayer < 1 || game->CurrentPlayer > 4)
                failure = "a turn went to seat " + std::to_string(game->CurrentPlayer);
            if (turnTimerOn) failure = "the turn timer runs during a turn";
        }
    }
    bool blinkOn = false;
    bool stripShown = false;

    void setTimer(TimerId t, bool on) override {
        if (t == TimerId::Turn) turnTimerOn = on;
        if (t == TimerId::Blink) blinkOn = on;
    }
    void setVisible(Ctl c, int, bool on) override {
        if (c == Ctl::StatusStrip) stripShown = on;
    }
    void Check(const char* when) {
        ++checks;
        const std::string e = CheckTable(*game);
        if (!e.empty() && failure.empty()) failure = std::string(when) + ": " + e;
    }
};

class Sim {
  public:
    Game g;
    SimView view;
    ScriptedScreens screens;
    Pause pause; // returns at once
    SeededRandom random;
    SeededRandom playerRandom;
    long ticks = 0, rounds = 0, moves = 0;
    int maxTicksPerRound = 0;
    // Plays the user's turn instead of the simple player when set.
    std::function<void()> userTurn;

    Sim(TableKind table, std::uint64_t seed) : random(seed), playerRandom(seed * 7919 + 1) {
        view.game = &g;
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        FillChatLines(g);
        g.Players[kUser].Name = " Sim ";
        table_ = table;
        StartGame();
    }

    const std::string& failure() const { return view.failure; }

    void StartGame() {
        switch (table_) {
        case TableKind::Beginner:
            SetupMissionBeginner(g);
            NewGame(g);
            break;
        case TableKind::Vip:
            SetupMissionVip(g);
            NewGame(g);
            break;
        case TableKind::NormalBeginner:
            EndScoreEasy_Click(g, 3);
            break;
        case TableKind::NormalVip:
            EndScoreHard_Click(g, 3);
            break;
        }
    }

    // Plays one round to its end; false (with failure() set) when a check failed.
    bool PlayRound() {
        if (g.RoundOver) {
            if (g.GameOver)
                StartGame();
            else
                StartNewRound(g);
        }
        if (!Expect(view.turnTimerOn, "the deal left the turn timer off")) return false;
        Check("deal");
        int t = 0;
        while (!g.RoundOver) {
            if (++t > kTickLimit) return Expect(false, "the round does not end");
            // Between turns the marker stands where one step lands on a seat.
            const int cp = g.CurrentPlayer;
            const bool ready = g.PlayClockwise ? (cp >= 0 && cp <= 3) : (cp >= 2 && cp <= 5);
            if (!Expect(ready, "the marker stands at " + std::to_string(cp) + " before a turn"))
                return false;
            if (!Expect(view.turnTimerOn, "no tick would come: the turn timer is off"))
                return false;
            view.inTick = view.firstOfTick = true;
            Timer1_Timer(g);
            view.inTick = false;
            ++ticks;
            if (!view.failure.empty()) return false;
            Check("end of a tick");
            if (view.tickSeat != kUser && !CheckComputerTurn()) return false;
            // The strip is up for a computer turn only; the tag blinks for the user's only.
            if (!Expect(!view.stripShown, "the status strip stays up after a turn")) return false;
            if (!Expect(view.blinkOn == (view.tickSeat == kUser && !g.RoundOver),
                        "the name tag blinks out of the user's turn"))
                return false;
            if (!g.RoundOver && g.CurrentPlayer == kUser && g.CanDrawStock) {
                if (!Expect(!view.turnTimerOn, "the turn timer runs in the user's turn"))
                    return false;
                if (userTurn)
                    userTurn();
                else
                    PlayUserTurn();
                if (!view.failure.empty()) return false;
            }
            if (!g.RoundOver && !Expect(view.turnTimerOn, "a turn ended without the next one"))
                return false;
        }
        if (!Expect(!view.turnTimerOn, "the turn timer runs after the round")) return false;
        maxTicksPerRound = std::max(maxTicksPerRound, t);
        ++rounds;
        return view.failure.empty();
    }

  private:
    static constexpr int kTickLimit = 2000;
    TableKind table_;

    bool Expect(bool ok, const std::string& what) {
        if (!ok && view.failure.empty()) view.failure = what;
        return ok;
    }
    void Check(const char* when) { view.Check(when); }

    // A computer seat's turn ended with exactly one discard on the pile, and a take with the
    // meld that uses the taken card.
    bool CheckComputerTurn() {
        const int pile = g.Players[kTable].FaceUpCount;
        const bool took = g.TakePilePos > 0;
        const int expected = took ? g.TakePilePos : g.PileCountAtTurnStart + 1;
        if (!Expect(pile == expected, "a computer turn left " + std::to_string(pile) +
                                          " cards on the pile, not " + std::to_string(expected)))
            return false;
        return Expect(!took || g.Players[view.tickSeat].FaceUpCount >= 3,
                      "a computer seat took the pile and laid no meld");
    }
    bool Chance(double p) { return playerRandom.next() < p; }

    PlayerRec& User() { return g.Players[kUser]; }

    // Three hand cards the user may lay now; false when there are none.
    bool FindUserMeld() {
        const PlayerRec& u = User();
        const int n = std::min(u.HandCount, kHandMax);
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                for (int k = j + 1; k <= n; ++k)
                    if (IsLegalHumanMeld(g, u.Hand[i], u.Hand[j], u.Hand[k])) {
                        g.FoundMeld = {0, u.Hand[i], u.Hand[j], u.Hand[k]};
                        return true;
                    }
        return false;
    }

    void LayUserMeld() {
        g.MeldDone = false;
        AnnounceMeld(g);
        LayMeld(g, kUser);
        AddLayOffCards(g);
        User().PlayedFromPile = true;
        ++moves;
        Check("the user's meld");
    }

    void PlayUserTurn() {
        PlayerRec& u = User();
        const PlayerRec& table = g.Players[kTable];

        // Draw, or now and then take the pile where the rules allow it.
        int take = 0;
        if (Chance(0.5))
            for (int p = 1; p <= table.FaceUpCount && take == 0; ++p)
                if (CanHumanTakeFromPile(g, p)) take = p;
        g.CanDrawStock = g.CanTakePile = false;
        if (take > 0) {
            g.TakePilePos = take;
            g.TakenPileCard = table.FaceUp[take];
            g.TookFromPile = true;
            TakeFromPile(g, kUser);
            ++moves;
            Check("the user's take");
            if (!Expect(FindUserMeld(), "a take the rules allowed has no meld")) return;
            LayUserMeld();
            g.TookFromPile = false;
        } else {
            DrawFromStock(g, kUser);
            ++moves;
            Check("the user's draw");
        }

        // Further melds and lay-offs, sometimes.
        while (Chance(0.6) && FindUserMeld())
            LayUserMeld();
        while (Chance(0.6) && u.HandCount > 1 && HasLayOff(g, kUser)) {
            LayOffDummy(g, kUser);
            ++moves;
            Check("the user's lay-off");
        }

        g.DiscardHandPos = DrawOneTo(playerRandom, u.HandCount);
        DiscardCard(g, kUser);
        ++moves;
        Check("the user's discard");
    }
};

} // namespace korvanta::testing
