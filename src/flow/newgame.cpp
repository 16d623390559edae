#include "flow/newgame.h"

#include "rules/deal.h"
#include "shared/text.h"
#include "shell/opening.h"
#include "table/scorebook.h"

namespace korvanta {

namespace {

// Rounds the per-round lists are first sized for, by end score; they grow past it when a game
// runs longer.
int RoundsFor(Baht endScore) {
    switch (endScore) {
    case 300:
        return 30;
    case 500:
        return 50;
    case 700:
        return 70;
    case 1000:
        return 100;
    case 2000:
        return 200;
    default:
        return 50;
    }
}

// A game started from the menu in the middle of the user's turn must not leave that turn's
// permissions standing: the computer seats play first in the new game.
void WithdrawUserTurn(Game& g) {
    g.view().setTimer(TimerId::Blink, false);
    g.CanDrawStock = false;
    g.CanTakePile = false;
    g.ArrangeMode = false;
    g.DiscardMode = false;
    g.MeldMode = false;
    g.SwapPending = false;
    g.SwapFromPos = 0;
    g.MeldPickCount = 0;
    g.PlayMenuEnabled = false;
    for (int card = 1; card <= 52; ++card) {
        g.view().setEnabled(Ctl::CardFace, card, false);
        g.view().setEnabled(Ctl::CardBack, card, false);
    }
}

} // namespace

int PerRoundSize(Baht endScore) {
    return RoundsFor(endScore);
}

void NewGame(Game& g) {
    g.view().setTimer(TimerId::Turn, false);
    WithdrawUserTurn(g);
    g.CurrentPlayer = 0;
    g.PlayClockwise = true;
    g.GameSeconds = 0;
    g.ClockHours = 0;
    g.ClockMinutes = 0;
    g.ClockSeconds = 0;
    g.GameLost = false;
    g.GameWon = false;

    const Baht money = g.EndScore >= 1000 ? 12000 : 8000;
    g.Players[kUser].Money = money;
    g.PlayerMoney = money;

    OpeningScreen& open = Splash1Labels(g);
    open.Money = SignedText(money);
    // The stakes of the table being played, also when no set-up ran before this game (a Normal
    // game that follows a won or lost one), so the screen never shows the design's placeholders.
    open.Stakes = {SignedText(g.PointValue), SignedText(g.FoolValue), SignedText(g.KValue),
                   SignedText(g.EndScore)};
    ShowOpeningScreen(g);
    // An exit confirmed while the opening screen stood deals no round.
    if (g.Leaving) return;

    g.view().setText(Ctl::MoneyText, 0, SignedText(g.PlayerMoney));
    ResetGameRecords(g);
    StartNewRound(g);
}

void ResetGameRecords(Game& g) {
    // Disables both scroll buttons, scrolls to the top and removes the game's rows.
    ClearScoreBook(g, g.CurRound);

    for (int seat = 1; seat <= 4; ++seat) {
        g.view().setText(Ctl::ScoreTotal, seat, "");
        g.view().setText(Ctl::TotalsPoints, seat, "");
        g.view().setText(Ctl::TotalsK, seat, "");
        g.view().setText(Ctl::TotalsFoolsLost, seat, "");
        g.view().setText(Ctl::TotalsFoolsWon, seat, "");
        PlayerRec& p = g.Players[seat];
        p.TotalPoints = 0;
        p.ThreeOnTopCount = 0;
        p.DummyDiscardCount = 0;
    }

    g.CurRound = 1;
    const std::size_t n = static_cast<std::size_t>(RoundsFor(g.EndScore)) + 1;
    for (int seat = 1; seat <= 4; ++seat) {
        PlayerRec& p = g.Players[seat];
        p.KByRound.assign(n, 0);
        p.PointsByRound.assign(n, 0);
        p.WonFoolByRound.assign(n, false);
        p.LostFoolByRound.assign(n, false);
    }

    g.GamePot = 0;
    g.PlayClockwise = true;
    g.GameOver = false;
    g.CurrentPlayer = 0;
}

} // namespace korvanta
