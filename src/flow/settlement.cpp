/*
 * Closes each round. AddScoreBoardRow writes the round's score-book row, the running totals and
 * the statistics screen's texts. It then settles the round's money and, once the game is over, the
 * game's money, and advances CurRound last. The per-round lists PointsByRound, KByRound,
 * LostFoolByRound and WonFoolByRound are read by round index through ValueAt, and Markers, StatsOf
 * and the two settlement steps all work on the one Game passed in.
 */
#include "flow/settlement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "shared/lists.h"
#include "shared/text.h"
#include "table/scorebook.h"

namespace korvanta {

namespace {

// A knock (either way) shows one "*"; a dark knock hides a lost fool's "^".
std::string Markers(const PlayerRec& p, std::size_t r) {
    std::string first;
    if (p.KnockedDark)
        first = "*";
    else if (ValueAt(p.LostFoolByRound, r))
        first = "^";
    // A plain knock adds its "*" after any "^", so a knock in a round with a lost fool reads "^*".
    const std::string second = (!p.KnockedDark && p.Knocked) ? "*" : "";
    return first + second;
}

struct GameStats {
    std::int64_t k = 0;
    int foolsLost = 0;
    int foolsWon = 0;
};

// Counts rounds 1 to `rounds` inclusive; with zero or a negative count the loop never runs and all
// three figures stay 0.
GameStats StatsOf(const PlayerRec& p, int rounds) {
    GameStats s;
    for (int j = 1; j <= rounds; ++j) {
        const auto r = static_cast<std::size_t>(j);
        s.k += ValueAt(p.KByRound, r);
        if (ValueAt(p.LostFoolByRound, r)) ++s.foolsLost;
        if (ValueAt(p.WonFoolByRound, r)) ++s.foolsWon;
    }
    return s;
}

// The money of the round: fools between the two seats, each K unit worth KValue from each
// of the three other seats.
void SettleRound(Game& g, std::size_t r) {
    for (int i = 1; i <= 4; ++i) {
        PlayerRec& p = g.Players[i];
        const std::int64_t k = ValueAt(p.KByRound, r);
        if (ValueAt(p.LostFoolByRound, r)) p.Money -= g.FoolValue;
        if (ValueAt(p.WonFoolByRound, r)) p.Money += g.FoolValue;
        // K moves between seats: with k = 2 and KValue 500 the seat gains 3000 and each of the
        // three others pays 1000, and a negative k reverses the flow.
        p.Money = static_cast<Baht>(p.Money + k * g.KValue * 3);
        for (int j = 1; j <= 4; ++j)
            if (j != i) g.Players[j].Money = static_cast<Baht>(g.Players[j].Money - k * g.KValue);
    }
}

// At game over everyone pays the leader the difference in points, and the leader takes the
// pot of the game's fines on top.
void SettleGame(Game& g) {
    int leader = 1;
    // The strict > keeps the lowest-numbered seat as leader on a tie.
    for (int i = 2; i <= 4; ++i)
        if (g.Players[i].TotalPoints > g.Players[leader].TotalPoints) leader = i;
    const std::int64_t lead = g.Players[leader].TotalPoints;

    std::int64_t fines = 0;
    for (int i = 1; i <= 4; ++i)
        fines += std::int64_t{g.Players[i].DummyDiscardCount} * g.DummyDiscardFine +
                 std::int64_t{g.Players[i].ThreeOnTopCount} * g.ThreeOnTopFine;
    // The fines for dummy discards and three-on-top across all four seats are added to the pot
    // that the leader takes.
    g.GamePot = static_cast<Baht>(g.GamePot + fines);

    for (int i = 1; i <= 4; ++i) {
        PlayerRec& p = g.Players[i];
        if (i == leader) {
            std::int64_t gain = g.GamePot;
            for (int j = 1; j <= 4; ++j)
                gain += (lead - g.Players[j].TotalPoints) * g.PointValue;
            p.Money = static_cast<Baht>(p.Money + gain);
        } else {
            p.Money = static_cast<Baht>(p.Money - (lead - p.TotalPoints) * g.PointValue);
        }
        // The money shown on the statistics screen is the balance after the whole settlement.
        g.Splash2.Money[static_cast<std::size_t>(i)] = SignedText(p.Money);
        if (i == kUser) g.Splash2UserMoney = p.Money;
    }
}

} // namespace

void AddScoreBoardRow(Game& g) {
    const int round = g.CurRound;
    // A negative round number is read as round 0 for the lists, while the caption and StatsOf use
    // the number as it is.
    const auto r = static_cast<std::size_t>(std::max(round, 0));

    std::array<std::string, kScoreRowColumns> captions;
    captions[0] = "รอบที่ " + SignedText(round);
    for (int i = 1; i <= 4; ++i) {
        const PlayerRec& p = g.Players[i];
        // Each seat's cell reads points(K)markers; 35 points and 2 K with a plain knock give
        // "35(2K)*".
        captions[static_cast<std::size_t>(i)] = SignedText(ValueAt(p.PointsByRound, r)) + "(" +
                                                SignedText(ValueAt(p.KByRound, r)) + "K)" +
                                                Markers(p, r);
    }
    PlaceScoreBookRow(g, round, captions);

    for (int i = 1; i <= 4; ++i)
        g.view().setText(Ctl::ScoreTotal, i, SignedText(g.Players[i].TotalPoints));

    for (int i = 1; i <= 4; ++i) {
        const PlayerRec& p = g.Players[i];
        const GameStats s = StatsOf(p, round);
        g.view().setText(Ctl::TotalsPoints, i, SignedText(p.TotalPoints));
        g.view().setText(Ctl::TotalsK, i, SignedText(s.k));
        g.view().setText(Ctl::TotalsFoolsLost, i, SignedText(s.foolsLost));
        g.view().setText(Ctl::TotalsFoolsWon, i, SignedText(s.foolsWon));
        // These statistics lists hold seat i at index i-1, whereas Splash2.Money and Splash2.Names
        // take the seat number itself.
        const auto e = static_cast<std::size_t>(i - 1);
        g.Splash2.Points[e] = SignedText(p.TotalPoints);
        g.Splash2.FoolsWon[e] = SignedText(s.foolsWon);
        g.Splash2.FoolsLost[e] = SignedText(s.foolsLost);
        g.Splash2.KUnits[e] = SignedText(s.k);
        g.Splash2.ThreeOnTop[e] = SignedText(p.ThreeOnTopCount);
        g.Splash2.DummyDiscards[e] = SignedText(p.DummyDiscardCount);
    }

    // Money moves only after the row and totals are written, and the game settlement comes after
    // the round's, so the last round's K and fools are already in the balances.
    SettleRound(g, r);
    if (g.GameOver) SettleGame(g);

    // Advanced last so that everything above, the settlement included, works on the round just
    // played.
    g.CurRound += 1;
}

} // namespace korvanta
