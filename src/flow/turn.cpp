#include "flow/turn.h"

#include <algorithm>
#include <array>
#include <string>

#include "flow/computer.h"
#include "rules/announce.h"
#include "rules/darkknock.h"
#include "rules/discard.h"
#include "rules/melds.h"
#include "rules/moves.h"
#include "shared/random.h"
#include "table/layout.h"
#include "table/status.h"

namespace korvanta {

namespace {

// The remark table: row 0 while a computer player thinks, row 1 after it took the pile.
constexpr std::array<std::array<const char*, 6>, 2> kRemarks{{
    {" ( จะจั่วไพ่หรือว่าเล่นในกองดีหว่า ) ", " ( จะเล่นรอบนี้เลย   หรือว่ารอเอาโง่ดี... เอาไงดี ) ",
     "( เอาไงดีว่ะ จั่วมาหลายรอบแล้ว ไม่เข้าสักที  เล่นซะทีดีกว่ามั้ง )",
     "( ลองจั่วดูอีกสักทีเถอะว่ะ หรือว่าเล่นดี ..ไม่แน่ใจ )", " ( ถ้าตานี้ยังจั่วไม่เข้า ตายแน่เลย ) ",
     " ( ถ้าตานี้จั่วเข้า ก็รอโง่ได้เลย )"},
    {" ( เล่นไพ่ชุดไหนดีหว่า  ไพ่เต็มมือเลย  ตาลายไปหนด ) ", " ( น็อคไปเลยดีไหม หรือว่ารอเอาโง่ตาหน้า ) ",
     "( แหมเสียดายจัง  ผิดไปดอกเดียวเอง )", "(อิ อิ....ทิ้งแบบนี้ก็เสร็จพี่สิน้อง )",
     " ( จะเกิดไพ่เรียง หรือ ไพ่ตองดี คิดไม่ตกเลย ) ", " ( แหมเสียดายจังเลย ถ้ามีดัมมี่ด้วยสวยเลย )"},
}};
constexpr const char* kThinking = "กำลังคิด ??? ";
constexpr const char* kAfterTaking = "เลือกเล่นไพ่จากในวง   ";
constexpr const char* kDrawing = " เลือกจั่วไพ่ ";
constexpr const char* kAfterDrawing = " กำลังคิด  ??? (จะเข้าชุดไหนดีล่ะ เล่นได้ทั้งตองทั้งเรียงอย่างงี้) ";
constexpr const char* kDarkKnock = " น็อคมืด ";
constexpr const char* kChoosing = "กำลัง  เลือกไพ่ในมือที่จะทิ้ง ";
constexpr const char* kKnock = " น็อค ";
constexpr const char* kDiscarding = " ทิ้งไพ่เข้าวง ";
constexpr const char* kUserHint =
    " ดับเบิ้ลคลิ๊กไพ่ในกอง เพื่อจั่วไพ่จากกอง  หรือดับเบิ้ลคลิ๊กไพ่ในวง เพื่อเล่นไพ่จากในวง";

// Where the hand columns and the top row lie; a chosen discard moves 150 twips off them.
constexpr int kLeftHandLeft = 200;
constexpr int kTopHandTop = 150;
constexpr int kRightHandLeft = 10880;
constexpr int kDiscardNudge = 150;
constexpr int kKnockWaitMs = 1000;

// Clears the running mark however the tick ends.
class TurnMark {
  public:
    explicit TurnMark(Game& g) : g_(g) { g_.TurnRunning = true; }
    ~TurnMark() { g_.TurnRunning = false; }
    TurnMark(const TurnMark&) = delete;
    TurnMark& operator=(const TurnMark&) = delete;

  private:
    Game& g_;
};

void Status(Game& g, const std::string& text) {
    g.view().setText(Ctl::StatusLine, 0, text);
}

// A status text that names the player it tells of.
void Status(Game& g, const std::string& name, const std::string& rest) {
    g.view().setNamedText(Ctl::StatusLine, 0, name, rest);
}

// The pauses block: what the turn has shown so far is drawn first, so that the table sees the
// player think, and nothing else runs while it waits.
void Wait(Game& g, int ms) {
    g.view().repaintNow();
    g.pause().pauseMs(std::max(ms, 0));
}

int HandCount(const Game& g, int seat) {
    return g.Players[seat].HandCount;
}

// The meld sequence: announce (the first call finishes it), lay, note the new lay-off cards.
void LayFoundMeld(Game& g, int seat) {
    g.MeldDone = false;
    // The bound only keeps a faulty announcement from holding the table forever.
    for (int call = 0; call < 100 && !g.MeldDone; ++call)
        AnnounceMeld(g);
    LayMeld(g, seat);
    AddLayOffCards(g);
}

// M: lay every meld the hand holds while more than three cards remain.
void MeldLoop(Game& g, int seat) {
    bool again = true;
    while (again) {
        const int before = HandCount(g, seat);
        if (FindMeldInHand(g, seat)) LayFoundMeld(g, seat);
        again = FindMeldInHand(g, seat) && HandCount(g, seat) > 3;
        // A meld that could not be laid would be found again and again.
        if (HandCount(g, seat) == before) again = false;
    }
}

// LA and LS: lay off single cards (onto sets and runs, or onto sets only) down to one card.
void LayOffLoop(Game& g, int seat, bool (*has)(Game&, int)) {
    bool again = true;
    while (again) {
        const int before = HandCount(g, seat);
        if (has(g, seat) && HandCount(g, seat) > 1) LayOffDummy(g, seat);
        again = has(g, seat) && HandCount(g, seat) != 1;
        if (HandCount(g, seat) == before) again = false;
    }
}

void LayAll(Game& g, int seat) {
    MeldLoop(g, seat);
    LayOffLoop(g, seat, HasLayOff);
}

// After the meld with the taken card.
void AfterTake(Game& g, int seat, bool opened) {
    const int h = HandCount(g, seat);
    const int stock = g.Players[kTable].HandCount;
    if (h > 5 && opened) {
        MeldLoop(g, seat);
    } else if (h == 5 && !opened) {
        CheckKnock5(g, seat);
        if (g.CanKnock || stock <= 4) LayAll(g, seat);
    } else if (stock <= 6 || h <= 2) {
        LayAll(g, seat);
    } else if (h >= 5) {
        LayOffLoop(g, seat, HasSetLayOff);
    }
}

// After the draw.
void AfterDraw(Game& g, int seat) {
    const PlayerRec& p = g.Players[seat];
    const int h = p.HandCount;
    const int stock = g.Players[kTable].HandCount;
    if (p.PlayedFromPile && stock <= 4) {
        LayAll(g, seat);
    } else if (h > 8) {
        MeldLoop(g, seat);
        LayOffLoop(g, seat, HasSetLayOff);
    } else if (p.StillDark && h == 8) {
        // A dark hand of eight lays nothing: it knocks dark or waits.
        ArrangeHand(g, seat);
        CheckDarkKnock(g, seat);
    } else if (h == 8) {
        LayAll(g, seat);
    } else if (h > 5 && h < 8) {
        MeldLoop(g, seat);
    } else if (h == 5) {
        CheckKnock5(g, seat);
        if (g.CanKnock || stock <= 4) LayAll(g, seat);
        const int r = static_cast<int>(10 * g.random().next() + 1);
        if (r <= 6) MeldLoop(g, seat);
    } else if (h == 4) {
        CheckKnock4(g, seat);
        if (g.CanKnock)
            LayAll(g, seat);
        else if (stock <= 4)
            LayOffLoop(g, seat, HasLayOff);
    } else {
        LayOffLoop(g, seat, HasLayOff);
    }
}

void UserTurn(Game& g) {
    TableView& v = g.view();
    v.setTimer(TimerId::Turn, false);
    v.setTimer(TimerId::Blink, true);

    const PlayerRec& table = g.Players[kTable];
    if (table.HandCount >= 1 && table.HandCount <= kHandMax) {
        const int top = table.Hand[table.HandCount];
        v.setEnabled(Ctl::CardBack, top, true);
        v.raise(Ctl::CardBack, top);
    }
    for (int i = 1; i <= std::min(table.FaceUpCount, kHandMax); ++i)
        v.setEnabled(Ctl::CardFace, table.FaceUp[i], true);

    OpenUserTurn(g);

    v.setMenuEnabled(Menu::PlayShow, 0, g.Players[kUser].PlayedFromPile);
    Status(g, kUserHint);
}

void ComputerTurn(Game& g, int seat) {
    PlayerRec& p = g.Players[seat];
    Random& random = g.random();
    TableView& v = g.view();

    ShowStatusBar(g);
    p.HandPacked = false;
    v.setTimer(TimerId::Turn, false);
    v.setTimer(TimerId::Blink, false);

    int pause = DrawNearest(random, g.ThinkDelayMs - 300);
    int column = DrawNearest(random, 5);
    Status(g, p.Name, kThinking + g.ChatLines[0][column]);
    Wait(g, pause);

    g.TookFromPile = false;
    DecideTakeFromPile(g, seat);

    if (g.TookFromPile) {
        g.PileCountAtTurnStart = g.Players[kTable].FaceUpCount;
        TakeFromPile(g, seat);
        pause = DrawNearest(random, g.ThinkDelayMs - 100);
        column = DrawNearest(random, 5);
        Status(g, p.Name, kAfterTaking + g.ChatLines[1][column]);
        Wait(g, pause);
        LayoutTable(g);
        LayoutHand(g, seat);
        // The meld with the taken card, chosen by the decision.
        LayFoundMeld(g, seat);
        g.TookFromPile = false;
        AfterTake(g, seat, p.PlayedFromPile);
        p.PlayedFromPile = true;
    } else {
        Status(g, p.Name, kDrawing);
        pause = DrawNearest(random, g.ThinkDelayMs - 100);
        DrawFromStock(g, seat);
        Wait(g, pause);
        Status(g, p.Name, kAfterDrawing);
        Wait(g, pause);
        AfterDraw(g, seat);
    }

    if (g.DarkKnockReady) {
        Status(g, p.Name, kDarkKnock);
        LayDownDarkKnock(g, seat);
        g.DiscardHandPos = 1;
    } else {
        Status(g, p.Name, kChoosing);
        ChooseDiscard(g, seat);
        if (g.DiscardHandPos >= 1 && g.DiscardHandPos <= std::min(p.HandCount, kHandMax)) {
            const int card = p.Hand[g.DiscardHandPos];
            if (seat == kLeft) v.setLeft(Ctl::CardBack, card, kLeftHandLeft + kDiscardNudge);
            if (seat == kTop) v.setTop(Ctl::CardBack, card, kTopHandTop + kDiscardNudge);
            if (seat == kRight) v.setLeft(Ctl::CardBack, card, kRightHandLeft - kDiscardNudge);
        }
        Wait(g, pause);
    }

    if (p.HandCount == 1 && !p.KnockedDark) {
        Status(g, p.Name, kKnock);
        Wait(g, kKnockWaitMs);
    } else {
        Status(g, p.Name, kDiscarding);
        Wait(g, pause);
    }

    DiscardCard(g, seat);
    HideStatusBar(g);
}

} // namespace

void OpenUserTurn(Game& g) {
    g.DiscardHandPos = 0;
    g.TakenPileCard = 0;
    g.MeldPickCount = 0;
    g.PileCountAtTurnStart = g.Players[kTable].FaceUpCount;
    g.PlayMenuEnabled = false;
    g.CanDrawStock = true;
    g.CanTakePile = true;
    g.TookFromPile = false;
    g.ArrangeMode = false;
    g.DiscardMode = false;
    g.SwapPending = false;
}

void FillChatLines(Game& g) {
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 6; ++column)
            g.ChatLines[row][column] = kRemarks[row][column];
}

void Timer1_Timer(Game& g) {
    // A window opened from the events below runs its own loop, in which a tick may come again:
    // it must not start a second turn inside this one.
    if (g.TurnRunning) return;
    TurnMark mark(g);

    g.view().setTimer(TimerId::Turn, false);
    g.view().doEvents();
    // Leaving was confirmed among those events: no turn is played on the way out.
    if (g.Leaving) return;

    g.DarkKnockReady = false;
    g.TookFromPile = false;
    g.TakePilePos = 0;
    g.PileCountAtTurnStart = g.Players[kTable].FaceUpCount;
    g.TakenPileCard = 0;
    g.DiscardHandPos = 1;

    g.CurrentPlayer += g.PlayClockwise ? 1 : -1;
    // Between turns the marker stands at most one step outside the seats; should anything have
    // left it further out, the turn still goes to a seat.
    if (g.CurrentPlayer < 1) g.CurrentPlayer = 4;
    if (g.CurrentPlayer > 4) g.CurrentPlayer = 1;

    if (g.CurrentPlayer == kUser)
        UserTurn(g);
    else
        ComputerTurn(g, g.CurrentPlayer);
}

} // namespace korvanta
