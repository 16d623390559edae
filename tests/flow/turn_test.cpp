/*
 * Drives one tick of the turn timer, Timer1_Timer, together with NewGame and the remark lines from
 * FillChatLines. Table wires a Game to a RecordingView, ScriptedScreens, a LoggedPause and a
 * ScriptedRandom. Each test fixes hands, pile, stock and random draws, runs one tick, then reads
 * back a single ordered log of status texts and pauses. The expected sequences pin down the order
 * of a computer's steps (think, draw or take, meld, choose, discard or knock) and the wait lengths
 * derived from the draws. Other tests cover the play direction, the user's turn, re-entry and
 * leaving the game.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "flow/newgame.h"
#include "flow/turn.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

using testing::RecordingView;

// Random values given in order, then a seeded stream.
class ScriptedRandom : public Random {
  public:
    // Queued values are handed out first, in order. Once the queue is empty, a SeededRandom with
    // seed 5 takes over, so later draws still repeat from run to run.
    std::deque<double> values;
    double next() override {
        if (values.empty()) return rest_.next();
        const double v = values.front();
        values.pop_front();
        return v;
    }

  private:
    SeededRandom rest_{5};
};

// Pauses go into the view's log, so that texts and waits can be read in one order.
class LoggedPause : public Pause {
  public:
    // Holds a reference to the view. Table declares view before pause, so the view already exists
    // when pause{view} binds to it.
    explicit LoggedPause(RecordingView& v) : view_(v) {}
    // Only the durations are kept here, for tests that check that no wait happened.
    std::vector<int> pauses;
    void pauseMs(int ms) override {
        pauses.push_back(ms);
        view_.log.push_back("pause " + std::to_string(ms));
    }

  private:
    RecordingView& view_;
};

// Joining with newlines makes a failed EXPECT_EQ print both whole sequences one line per step.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// Counts UTF-8 code points: bytes of the form 10xxxxxx continue a character and are skipped. So a
// three-byte character counts once and "ab" counts 2.
int Characters(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Expected status texts, blanks included; each is written after the seat's name " SeatN ".
const char* const kThinking = "กำลังคิด ??? ";
const char* const kAfterTaking = "เลือกเล่นไพ่จากในวง   ";
const char* const kDrawing = " เลือกจั่วไพ่ ";
const char* const kAfterDrawing = " กำลังคิด  ??? (จะเข้าชุดไหนดีล่ะ เล่นได้ทั้งตองทั้งเรียงอย่างงี้) ";
const char* const kDarkKnock = " น็อคมืด ";
const char* const kChoosing = "กำลัง  เลือกไพ่ในมือที่จะทิ้ง ";
const char* const kKnock = " น็อค ";
const char* const kDiscarding = " ทิ้งไพ่เข้าวง ";
const char* const kUserHint = " ดับเบิ้ลคลิ๊กไพ่ในกอง เพื่อจั่วไพ่จากกอง  หรือดับเบิ้ลคลิ๊กไพ่ในวง เพื่อเล่นไพ่จากในวง";
// The moves' own texts.
const char* const kDraws = " จั่วไพ่";
const char* const kTakes = " เล่นไพ่ในวง";
const char* const kShowsMeld = " หงายไพ่ที่เล่น";
const char* const kLaysOff = " หงายไพ่ดัมมี่";

// Rows 0 and 1 hold six remarks each. Their lengths are checked in characters, not bytes, so a
// changed blank or an invisible character fails. Row 2 must stay empty.
TEST(ChatLines, TheTwelveRemarksExactly) {
    Game g;
    FillChatLines(g);
    const std::vector<std::vector<std::string>> expected = {
        {" ( จะจั่วไพ่หรือว่าเล่นในกองดีหว่า ) ", " ( จะเล่นรอบนี้เลย   หรือว่ารอเอาโง่ดี... เอาไงดี ) ",
         "( เอาไงดีว่ะ จั่วมาหลายรอบแล้ว ไม่เข้าสักที  เล่นซะทีดีกว่ามั้ง )",
         "( ลองจั่วดูอีกสักทีเถอะว่ะ หรือว่าเล่นดี ..ไม่แน่ใจ )", " ( ถ้าตานี้ยังจั่วไม่เข้า ตายแน่เลย ) ",
         " ( ถ้าตานี้จั่วเข้า ก็รอโง่ได้เลย )"},
        {" ( เล่นไพ่ชุดไหนดีหว่า  ไพ่เต็มมือเลย  ตาลายไปหนด ) ", " ( น็อคไปเลยดีไหม หรือว่ารอเอาโง่ตาหน้า ) ",
         "( แหมเสียดายจัง  ผิดไปดอกเดียวเอง )", "(อิ อิ....ทิ้งแบบนี้ก็เสร็จพี่สิน้อง )",
         " ( จะเกิดไพ่เรียง หรือ ไพ่ตองดี คิดไม่ตกเลย ) ", " ( แหมเสียดายจังเลย ถ้ามีดัมมี่ด้วยสวยเลย )"},
    };
    const int lengths[2][6] = {{37, 52, 65, 53, 38, 35}, {52, 42, 35, 38, 46, 43}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(g.ChatLines[r][c], expected[r][c]) << r << "," << c;
            EXPECT_EQ(Characters(g.ChatLines[r][c]), lengths[r][c]) << r << "," << c;
        }
    for (int c = 0; c < 6; ++c)
        EXPECT_TRUE(g.ChatLines[2][c].empty());
}

// The constructor starts at round 1 with every seat still dark. It gives every per-round vector
// four elements, indices 0 to 3.
struct Table {
    Game g;
    RecordingView view;
    testing::ScriptedScreens screens;
    LoggedPause pause{view};
    ScriptedRandom random;
    Table() {
        g.setView(view);
        g.setScreens(screens);
        g.setPause(pause);
        g.setRandom(random);
        FillChatLines(g);
        g.CurRound = 1;
        for (int s = 1; s <= 4; ++s) {
            PlayerRec& p = g.Players[s];
            p.Name = " Seat" + std::to_string(s) + " ";
            p.StillDark = true;
            p.KByRound.assign(4, 0);
            p.PointsByRound.assign(4, 0);
            p.WonFoolByRound.assign(4, false);
            p.LostFoolByRound.assign(4, false);
        }
    }
    // Hand is filled from index 1 up; index 0 is never written.
    void hand(int seat, std::vector<int> cards) {
        PlayerRec& p = g.Players[seat];
        p.HandCount = 0;
        for (int c : cards)
            p.Hand[++p.HandCount] = c;
    }
    // The pile is kTable's FaceUp, and its last card is on top.
    void pile(std::vector<int> cards) {
        PlayerRec& t = g.Players[kTable];
        t.FaceUpCount = 0;
        for (int c : cards)
            t.FaceUp[++t.FaceUpCount] = c;
    }
    // The stock, bottom first: the last card is drawn next.
    void stock(std::vector<int> cards) {
        PlayerRec& t = g.Players[kTable];
        t.HandCount = 0;
        for (int c : cards)
            t.Hand[++t.HandCount] = c;
    }
    // A stock of n cards that meld with nothing used below, with `top` on top.
    void stockOf(int n, int top) {
        std::vector<int> cards;
        const int filler[] = {3, 4, 16, 17, 29, 42, 43, 8, 9, 21, 22, 34, 47, 51, 52, 26, 39, 25};
        for (int i = 0; i < n - 1; ++i)
            cards.push_back(filler[i]);
        cards.push_back(top);
        stock(cards);
    }
    // The status texts and the turn's own waits (not the frames of a meld's flight), up to
    // lastText and the wait right after it.
    std::vector<std::string> turnLog(const std::string& lastText) {
        // Pauses logged while the flight timer runs belong to a meld's animation and are skipped.
        const std::string flight = std::to_string(static_cast<int>(TimerId::Flight));
        const std::string status = "text " + std::to_string(static_cast<int>(Ctl::StatusLine));
        std::vector<std::string> out;
        bool flying = false, last = false;
        for (const std::string& line : view.log) {
            if (line == "timer on " + flight) flying = true;
            if (line == "timer off " + flight) flying = false;
            // A status line reads "text <id>[0] <text>". The search for a blank from position 5
            // passes the one after "text" and finds the one after the id, so the substring is the
            // text alone.
            if (line.rfind(status, 0) == 0) {
                // Collection ends at the first status text after lastText, or at the first pause
                // after it (the check below).
                if (last) break;
                out.push_back(line.substr(line.find(' ', 5) + 1));
                last = out.back() == lastText;
            } else if (line.rfind("pause", 0) == 0 && !flying) {
                out.push_back(line);
                if (last) break;
            }
        }
        return out;
    }
};

// The next seat is before+1 clockwise and before-1 otherwise. Landing on 4 gives the turn to the
// user. Landing on 1 makes seat 1 play, which is checked through its first status line. The draw
// 0.5 picks remark column nearest(2.5) = 2.
TEST(TurnLoop, StepsTheTurnInThePlayDirection) {
    struct Case {
        bool clockwise;
        int before, after;
    };
    const Case cases[] = {{true, 3, 4}, {false, 5, 4}, {true, 0, 1}, {false, 2, 1}};
    for (const auto& c : cases) {
        Table t;
        t.g.PlayClockwise = c.clockwise;
        t.g.CurrentPlayer = c.before;
        t.stockOf(10, 45);
        t.pile({41});
        t.hand(1, {10, 24, 35, 5, 19, 30, 42});
        t.random.values = {0.5, 0.5};
        Timer1_Timer(t.g);
        if (c.after == 4) {
            EXPECT_EQ(t.g.CurrentPlayer, 4);
        } else {
            // A computer seat played its turn (the discard may have moved the marker on).
            EXPECT_EQ(t.view.statusLines.front(),
                      " Seat1 " + std::string(kThinking) + t.g.ChatLines[0][2]);
        }
    }
}

// With CurrentPlayer 0 and clockwise play, the first tick steps to seat 1, as the previous test's
// {true, 0, 1} case shows.
TEST(TurnLoop, ANewGameBeginsWithTheLeftSeat) {
    Table t;
    t.g.CurrentPlayer = 3;
    t.g.PlayClockwise = false;
    NewGame(t.g);
    EXPECT_EQ(t.g.CurrentPlayer, 0);
    EXPECT_TRUE(t.g.PlayClockwise);
}

// Runs once with and once without an earlier play from the pile. The PlayShow menu follows that
// flag; every other expectation is the same. Only the stock's top card, 17 (the last listed), is
// raised; 31 below it is never touched.
TEST(TurnLoop, TheUsersTurnIsPreparedAndLeftToHim) {
    for (bool opened : {false, true}) {
        Table t;
        t.g.CurrentPlayer = 3;
        t.stock({30, 31, 17});
        t.pile({5, 44});
        t.g.Players[kUser].PlayedFromPile = opened;
        t.g.MeldMode = true;
        t.g.SwapFromPos = 3;
        t.g.DiscardHandPos = 5;
        t.g.TakenPileCard = 9;
        t.g.MeldPickCount = 2;
        t.g.PlayMenuEnabled = true;
        t.g.CanDrawStock = false;
        t.g.CanTakePile = false;
        t.g.TookFromPile = true;
        t.g.ArrangeMode = t.g.DiscardMode = t.g.SwapPending = true;
        t.view.timers[TimerId::Turn] = true;

        Timer1_Timer(t.g);

        EXPECT_EQ(t.g.CurrentPlayer, 4);
        EXPECT_FALSE(t.view.timers[TimerId::Turn]);
        EXPECT_TRUE(t.view.timers[TimerId::Blink]);
        EXPECT_TRUE(t.view.at(Ctl::CardBack, 17).enabled);
        EXPECT_GT(t.view.at(Ctl::CardBack, 17).raisedAt, 0);
        EXPECT_EQ(t.view.controls.count({Ctl::CardBack, 31}), 0u);
        EXPECT_TRUE(t.view.at(Ctl::CardFace, 5).enabled);
        EXPECT_TRUE(t.view.at(Ctl::CardFace, 44).enabled);
        EXPECT_EQ(t.g.DiscardHandPos, 0);
        EXPECT_EQ(t.g.TakenPileCard, 0);
        EXPECT_EQ(t.g.MeldPickCount, 0);
        // The pile holds 5 and 44, so 2 is recorded as its size when the turn began.
        EXPECT_EQ(t.g.PileCountAtTurnStart, 2);
        EXPECT_FALSE(t.g.PlayMenuEnabled);
        EXPECT_TRUE(t.g.CanDrawStock);
        EXPECT_TRUE(t.g.CanTakePile);
        EXPECT_FALSE(t.g.TookFromPile);
        EXPECT_FALSE(t.g.ArrangeMode);
        EXPECT_FALSE(t.g.DiscardMode);
        EXPECT_FALSE(t.g.SwapPending);
        EXPECT_TRUE(t.g.MeldMode); // left as it was
        EXPECT_EQ(t.g.SwapFromPos, 3);
        EXPECT_EQ(t.view.menu(Menu::PlayShow).enabled, opened);
        EXPECT_EQ(t.view.statusLines, std::vector<std::string>{kUserHint});
        EXPECT_TRUE(t.pause.pauses.empty());
    }
}

// The third draw sets every wait after the thinking pause; the later tests get 450 from 0.5.
TEST(TurnLoop, AComputerDrawsThinksAndDiscardsInThisOrder) {
    Table t;
    t.g.CurrentPlayer = 0;
    t.stockOf(15, 45);
    t.pile({41});
    t.hand(1, {10, 24, 35, 5, 19, 30, 42}); // no meld, none with the draw
    t.g.Players[1].StillDark = false;
    // Thinking pause nearest(0.5 x 700) = 350, column nearest(0.3 x 5) = 2 (1.5 to even), the
    // next pause nearest(0.25 x 900) = 225.
    t.random.values = {0.5, 0.3, 0.25};

    Timer1_Timer(t.g);

    const std::string name = " Seat1 ";
    const std::vector<std::string> expected = {
        name + kThinking + t.g.ChatLines[0][2],
        "pause 350",
        name + kDrawing,
        name + kDraws,
        "pause 225",
        name + kAfterDrawing,
        "pause 225",
        name + kChoosing,
        "pause 225",
        name + kDiscarding,
        "pause 225",
    };
    EXPECT_EQ(Join(t.turnLog(name + kDiscarding)), Join(expected));
    // Drawn and discarded: no card has gone anywhere else.
    EXPECT_EQ(t.g.Players[1].HandCount + t.g.Players[kTable].FaceUpCount, 7 + 1 + 1);
    EXPECT_EQ(t.g.Players[1].FaceUpCount, 0);
    EXPECT_FALSE(t.view.at(Ctl::StatusStrip, 0).visible); // hidden again at the end
    EXPECT_FALSE(t.g.TurnRunning);
}

TEST(TurnLoop, TheChosenDiscardMovesTowardTheTable) {
    struct Case {
        int seat;
        bool left; // which coordinate moves
        int value;
    };
    // Each seat starts its turn by stepping from the seat before. Per seat, the discard's card
    // back gets exactly one write of the listed coordinate and the given value, and none of the
    // other coordinate.
    for (const Case& c : {Case{1, true, 350}, Case{2, false, 300}, Case{3, true, 10730}}) {
        Table t;
        t.g.CurrentPlayer = c.seat - 1;
        t.stockOf(15, 45);
        t.pile({41});
        t.hand(c.seat, {10, 24, 35, 5, 19, 30, 42});
        t.g.Players[c.seat].StillDark = false;
        Timer1_Timer(t.g);
        // The discarded card, now on top of the pile, moved once along one coordinate; the
        // stock's spread writes Lefts too, of other cards.
        const PlayerRec& pile = t.g.Players[kTable];
        const int discarded = pile.FaceUp[static_cast<std::size_t>(pile.FaceUpCount)];
        const std::string tag = c.left ? "left " : "top ";
        const std::string other = c.left ? "top " : "left ";
        const std::string back =
            std::to_string(static_cast<int>(Ctl::CardBack)) + "[" + std::to_string(discarded) + "]";
        int moved = 0;
        for (const std::string& line : t.view.log) {
            // rfind(prefix, 0) == 0 is a starts-with test.
            if (line.rfind(tag + back, 0) == 0) {
                ++moved;
                EXPECT_EQ(line.substr(line.rfind(' ') + 1), std::to_string(c.value)) << line;
            }
            EXPECT_NE(line.rfind(other + back, 0), 0u) << line;
        }
        EXPECT_EQ(moved, 1) << c.seat;
    }
}

// 0.0 gives a zero thinking pause and remark column 0. The next 0.5 picks column nearest(2.5) = 2
// of row 1, and the last 0.5 sets 450. Seat 3 takes the pile's top card, and the first meld laid
// is 6, 7 and that card; the hand's 5 is not in it.
TEST(TurnLoop, AComputerThatTakesLaysTheMeldWithTheTakenCard) {
    Table t;
    t.g.CurrentPlayer = 2;
    t.stockOf(15, 45);
    t.pile({41, 8}); // the 9 of clubs on top
    t.hand(3, {5, 6, 7, 20, 33, 35, 48});
    t.random.values = {0.0, 0.0, 0.5, 0.5};

    Timer1_Timer(t.g);

    const std::string name = " Seat3 ";
    const std::vector<std::string> expected = {
        name + kThinking + t.g.ChatLines[0][0],
        "pause 0",
        name + kTakes,
        name + kAfterTaking + t.g.ChatLines[1][2],
        "pause 450",
        name + kShowsMeld,
        name + kChoosing,
        "pause 450",
        name + kDiscarding,
        "pause 450",
    };
    EXPECT_EQ(Join(t.turnLog(name + kDiscarding)), Join(expected));
    const PlayerRec& p = t.g.Players[3];
    EXPECT_TRUE(p.PlayedFromPile);
    ASSERT_GE(p.FaceUpCount, 3);
    EXPECT_EQ((std::vector<int>{p.FaceUp[1], p.FaceUp[2], p.FaceUp[3]}),
              (std::vector<int>{6, 7, 8}));
    EXPECT_FALSE(t.g.TookFromPile);
}

TEST(TurnLoop, FirstTakeWithSixCardsLeftLaysOffOntoSetsOnly) {
    Table t;
    t.g.CurrentPlayer = 0;
    t.stockOf(15, 45);
    t.pile({12, 40, 13});
    t.hand(1, {11, 1, 27, 44, 20, 35, 48});
    // Lay-off lists: the set card 44 ends up face up after the meld, while the run card 20 does
    // not.
    t.g.SetLayOffCards = {44};
    t.g.RunLayOffCards = {20};

    Timer1_Timer(t.g);

    const PlayerRec& p = t.g.Players[1];
    EXPECT_TRUE(p.PlayedFromPile);
    EXPECT_EQ(p.MeldCount, 2);
    EXPECT_EQ((std::vector<int>(p.FaceUp.begin() + 1, p.FaceUp.begin() + 1 + p.FaceUpCount)),
              (std::vector<int>{11, 12, 13, 44}));
    // The 2s in hand stay together and the run's lay-off card stays in the hand (or goes as
    // the discard).
    int twos = 0;
    for (int i = 1; i <= p.HandCount; ++i)
        twos += p.Hand[i] == 1 || p.Hand[i] == 27 || p.Hand[i] == 40;
    EXPECT_GE(twos, 2);
}

// Seat 2 is still dark, as Table leaves every seat, so it keeps the run 5, 6, 7 in hand after its
// draw.
TEST(TurnLoop, ADarkHandOfEightLaysNoMeld) {
    Table t;
    t.g.CurrentPlayer = 1;
    t.stockOf(15, 45);
    t.pile({41});
    t.hand(2, {5, 6, 7, 20, 30, 35, 50}); // a run, and nothing that makes a dark knock
    Timer1_Timer(t.g);
    EXPECT_EQ(t.g.Players[2].FaceUpCount, 0);
    EXPECT_EQ(t.g.Players[2].MeldCount, 0);
    EXPECT_FALSE(t.g.DarkKnockReady);
    EXPECT_FALSE(t.g.Players[2].KnockedDark);
}

// After the post-draw wait, the dark-knock text is followed directly by the discard text: no
// choosing text and no pause come between them. All seven of the starting cards end face up.
TEST(TurnLoop, ADarkKnockShowsItsTextThenTheDiscardWithTheOrdinaryPause) {
    Table t;
    t.g.CurrentPlayer = 2;
    t.stockOf(10, 2);
    t.pile({45});
    t.hand(3, {10, 23, 36, 49, 28, 29, 30});
    t.random.values = {0.5, 0.5, 0.5};

    Timer1_Timer(t.g);

    const std::string name = " Seat3 ";
    const std::vector<std::string> expected = {
        name + kThinking + t.g.ChatLines[0][2],
        "pause 350",
        name + kDrawing,
        name + kDraws,
        "pause 450",
        name + kAfterDrawing,
        "pause 450",
        name + kDarkKnock,
        name + kDiscarding,
        "pause 450",
    };
    EXPECT_EQ(Join(t.turnLog(name + kDiscarding)), Join(expected));
    EXPECT_TRUE(t.g.Players[3].KnockedDark);
    EXPECT_EQ(t.g.Players[3].FaceUpCount, 7);
}

// Seat 2 draws 45, a set lay-off card. It shows its meld and lays off, and its knock waits a fixed
// 1000 rather than the 450 the draws give elsewhere.
TEST(TurnLoop, AKnockWaitsOneSecondOnTheKnockText) {
    Table t;
    t.g.CurrentPlayer = 1;
    t.stockOf(10, 45);
    t.pile({41});
    t.hand(2, {5, 6, 7, 20});
    t.g.SetLayOffCards = {45};
    t.random.values = {0.5, 0.5, 0.5, 0.0};

    Timer1_Timer(t.g);

    const std::string name = " Seat2 ";
    const std::vector<std::string> expected = {
        name + kThinking + t.g.ChatLines[0][2],
        "pause 350",
        name + kDrawing,
        name + kDraws,
        "pause 450",
        name + kAfterDrawing,
        "pause 450",
        name + kShowsMeld,
        name + kLaysOff,
        name + kChoosing,
        "pause 450",
        name + kKnock,
        "pause 1000",
    };
    EXPECT_EQ(Join(t.turnLog(name + kKnock)), Join(expected));
}

// A window whose pending events include another tick of the turn timer.
class ReenteringView : public RecordingView {
  public:
    Game* game = nullptr;
    int calls = 0;
    bool turnTimerOnDuringEvents = true;
    void doEvents() override {
        ++calls;
        turnTimerOnDuringEvents = timers[TimerId::Turn];
        if (calls == 1) Timer1_Timer(*game);
    }
};

// The tick turns its timer off before letting events run, and the nested tick must not step the
// turn again. So CurrentPlayer moves from 3 to 4 just once.
TEST(TurnLoop, ATickNeverStartsInsideAnother) {
    Game g;
    ReenteringView view;
    view.game = &g;
    g.setView(view);
    FillChatLines(g);
    g.CurrentPlayer = 3;
    view.timers[TimerId::Turn] = true;
    Timer1_Timer(g);
    EXPECT_EQ(view.calls, 1);
    EXPECT_FALSE(view.turnTimerOnDuringEvents);
    EXPECT_EQ(g.CurrentPlayer, 4); // one step, not two
    EXPECT_FALSE(g.TurnRunning);
}

// The user confirms leaving among the events the tick lets run first: the tick plays no turn
// on the way out, and a new game begun then deals nothing.
TEST(TurnLoop, NothingIsPlayedOrDealtOnceLeavingIsConfirmed) {
    struct LeavingView : RecordingView {
        Game* game = nullptr;
        // Sets Leaving while the tick lets events run, as a confirmed quit would.
        void doEvents() override { game->Leaving = true; }
    };
    Game g;
    LeavingView view;
    view.game = &g;
    g.setView(view);
    FillChatLines(g);
    g.CurrentPlayer = 3;
    Timer1_Timer(g);
    // No seat change and no status text show that the tick returned without playing.
    EXPECT_EQ(g.CurrentPlayer, 3);
    EXPECT_TRUE(view.statusLines.empty());
    EXPECT_FALSE(view.timers[TimerId::Turn]);

    // With Leaving still set, NewGame deals no cards to either hand and starts neither timer.
    NewGame(g);
    EXPECT_EQ(g.Players[kTable].HandCount, 0);
    EXPECT_EQ(g.Players[kUser].HandCount, 0);
    EXPECT_FALSE(view.timers[TimerId::Turn]);
    EXPECT_FALSE(view.timers[TimerId::Clock]);
}

// 0.1 x 5 = 0.5 rounds to even 0. 0.29 and 0.31 give 1.45 and 1.55, so 1 and 2. 0.89 and 0.91 give
// 4.45 and 4.55, so 4 and 5.
TEST(TurnLoop, RemarkColumnsComeUpAsNearestOfFiveDraws) {
    // Columns 0 and 5 are half as likely: u below 0.1 gives 0, from 0.9 gives 5.
    const double draws[] = {0.05, 0.1, 0.29, 0.31, 0.89, 0.91};
    const int columns[] = {0, 0, 1, 2, 4, 5};
    for (int i = 0; i < 6; ++i) {
        Table t;
        t.g.CurrentPlayer = 0;
        t.stockOf(15, 45);
        t.pile({41});
        t.hand(1, {10, 24, 35, 5, 19, 30, 42});
        t.random.values = {0.5, draws[i]};
        Timer1_Timer(t.g);
        EXPECT_EQ(t.view.statusLines.front(),
                  " Seat1 " + std::string(kThinking) + t.g.ChatLines[0][columns[i]])
            << draws[i];
    }
}

} // namespace
} // namespace korvanta
