#pragma once
// A table built card by card for the tests of the discard and the end of a round.
#include <initializer_list>

#include "rules/game.h"
#include "support/fake_seam.h"

namespace korvanta::testing {

inline void SetCards(std::array<int, kHandMax + 1>& list, int& count,
                     std::initializer_list<int> cards) {
    list.fill(0);
    count = 0;
    for (int c : cards)
        list[static_cast<std::size_t>(++count)] = c;
}
inline void SetHand(PlayerRec& p, std::initializer_list<int> cards) {
    SetCards(p.Hand, p.HandCount, cards);
}
inline void SetLaid(PlayerRec& p, std::initializer_list<int> cards) {
    SetCards(p.FaceUp, p.FaceUpCount, cards);
}

// Four named seats with 10000 baht each in round 1 of a game at 500 points; stakes of 10 a
// point, 100 a K unit and 500 a fool. The stock and the pile are set by each test.
struct TableFixture {
    Game g;
    RecordingView view;
    ScriptedScreens screens;
    NoPause pause;

    TableFixture() {
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.EndScore = 500;
        g.PointValue = 10;
        g.KValue = 100;
        g.FoolValue = 500;
        g.CurRound = 1;
        g.PlayClockwise = true;
        const char* names[] = {"", "Ann", "Bob", "Cat", "Me"};
        for (int i = 1; i <= 4; ++i) {
            g.Players[i].Name = names[i];
            g.Players[i].Money = 10000;
        }
    }
};

} // namespace korvanta::testing
