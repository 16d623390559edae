/*
 * UserTurn joins a Game to the recording view, the scripted screens and the pause fake, and makes
 * the user the current player in round 1. It gives all four seats zeroed per-round vectors and a
 * dark hand. Tests fill the user's hand, the table's face-up pile and the table's stock through
 * 1-based helpers, then call OpenTurn or AfterDraw. They act through Click or the handlers and
 * read back the lists and the last status line.
 */
#pragma once
// A table set up for the user's turn, built position by position, with the recording fakes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "flow/turn.h"
#include "rules/game.h"
#include "support/fake_seam.h"
#include "table/input.h"
#include "table/input_texts.h"

namespace korvanta {

class UserTurn : public ::testing::Test {
  protected:
    Game g;
    testing::RecordingView view;
    testing::ScriptedScreens screens;
    testing::NoPause pause;

    UserTurn() {
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.CurrentPlayer = kUser;
        g.CurRound = 1;
        // Seats 1 to 4, each per-round vector holding four entries.
        for (int s = 1; s <= 4; ++s) {
            g.Players[s].KByRound.assign(4, 0);
            g.Players[s].PointsByRound.assign(4, 0);
            g.Players[s].WonFoolByRound.assign(4, false);
            g.Players[s].LostFoolByRound.assign(4, false);
            g.Players[s].StillDark = true;
        }
        g.Players[kUser].Name = " Tester ";
    }

    // Card lists are 1-based with slot 0 unused. The list is zeroed, the cards go into slots 1, 2
    // and on, and count ends at the number of cards, so an empty list gives count 0.
    static void Fill(std::array<int, kHandMax + 1>& list, int& count,
                     std::initializer_list<int> cards) {
        count = 0;
        list.fill(0);
        for (int c : cards)
            list[++count] = c;
    }
    void Hand(std::initializer_list<int> cards) {
        Fill(g.Players[kUser].Hand, g.Players[kUser].HandCount, cards);
    }
    // The pile is the table seat's FaceUp list and the stock is that seat's Hand list.
    void Pile(std::initializer_list<int> cards) {
        Fill(g.Players[kTable].FaceUp, g.Players[kTable].FaceUpCount, cards);
    }
    void Stock(std::initializer_list<int> cards) {
        Fill(g.Players[kTable].Hand, g.Players[kTable].HandCount, cards);
    }
    // Copies slots 1 to HandCount, in hand order.
    std::vector<int> HandNow() const {
        const PlayerRec& p = g.Players[kUser];
        return {p.Hand.begin() + 1, p.Hand.begin() + 1 + p.HandCount};
    }
    std::vector<int> PileNow() const {
        const PlayerRec& p = g.Players[kTable];
        return {p.FaceUp.begin() + 1, p.FaceUp.begin() + 1 + p.FaceUpCount};
    }
    std::string StatusNow() const {
        // Empty string when nothing has been written to the status line.
        return view.statusLines.empty() ? std::string() : view.statusLines.back();
    }

    // The user's turn as the turn loop opens it.
    void OpenTurn() { OpenUserTurn(g); }
    // After the draw: the play menu is open to him.
    void AfterDraw() {
        // Sets the flags that follow a stock draw without drawing a card, so the hand stays
        // exactly as built.
        OpenTurn();
        g.CanDrawStock = false;
        g.CanTakePile = false;
        g.PlayMenuEnabled = true;
    }

    void Click(int card, int button = kLeftButton) { imgCard_MouseUp(g, card, button, 0, 0, 0); }
};

} // namespace korvanta
