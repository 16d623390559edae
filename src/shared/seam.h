#pragma once
// The seam between the game and the screen. The model reaches the windows, time and chance only
// through these roles; the Qt windows implement them and the tests fake them. Every effect has
// an empty default, so a fake overrides just what it watches.
//
// The table window's controls are named by their role (Ctl) and an index: a card id for the
// card pictures, a seat 1..4 for per-seat controls, an element number otherwise. Positions and
// sizes are in twips; colours are 0xBBGGRR values as the window design gives them (&HFF is red).
#include <array>
#include <cstdint>
#include <string>

namespace korvanta {

enum class Ctl {
    Window,          // the table window itself: back colour, picture
    CardFace,        // face picture of card id 1..52
    CardBack,        // back picture of card id 1..52
    NameTag,         // seat 1..4
    StockCounter,    // "เหลือ n ใบ"
    MarkerClockwise, // direction marker while play runs clockwise
    MarkerCounter,   // direction marker while play runs counter-clockwise
    LastDiscardMark, // caption picture over the last discard at the round end
    Decoration,      // top-right decoration shown with skins 6 and up
    TotalsName,      // right panel, seat 1..4: name
    TotalsPoints,    //   game points
    TotalsK,         //   K units
    TotalsFoolsLost, //   fools lost
    TotalsFoolsWon,  //   fools won
    EndScoreLine,    // right panel: end score and point value
    ValuesLine,      // right panel: K and fool values
    HandHeading,     // round end, seat 1..4: heading of the hand column
    LaidHeading,     // round end, seat 1..4: heading of the laid-cards column
    StatusStrip,     // the strip along the top edge
    LevelText,       // strip: table level
    MoneyText,       // strip: the user's money
    ClockText,       // strip: game clock
    StatusLine,      // strip: every hint and action text
    SummaryPanel,    // round summary panel
    SummaryClose,    //   its close mark
    SummaryLine,     //   result line of seat 1..4
    ScoreBook,       // score book panel
    ScoreScroll,     //   0 up, 1 down
    ScoreRows,       //   viewport of the round rows
    ScoreClose,      //   close mark
    ScoreTotal,      //   totals row, 0 caption, 1..4 seats
    ScoreHeading,    //   column heading of seat 1..4
    InfoBox,         // seat info box
    InfoShadow,      //   its shadow
    InfoPenalty,     //   penalty-count line
    InfoCaption,     //   caption
    InfoLine,        //   meld line 1..12
    // Score-book rows, control arrays grown at run time: element r is round r, element 0 the
    // hidden template each new element copies.
    ScoreRowRound, //   round label
    ScoreRowSeat1, //   cell of seat 1
    ScoreRowSeat2, //   cell of seat 2
    ScoreRowSeat3, //   cell of seat 3
    ScoreRowSeat4, //   cell of seat 4
};

enum class Menu {
    Game,
    NewGame,
    Mission,
    Normal,
    EasyLevel,
    EndScoreEasy /*1..3*/,
    VipLevel,
    EndScoreHard /*1..3*/,
    ScoreBook,
    HallOfFame,
    Skin,
    SelectSkin /*1..15*/,
    AddSkin,
    RandomSkin,
    Exit,
    Play,
    PlayMenu,
    PlayArrange,
    PlayShow,
    PlayDiscard,
    DummyKind,
    DummySets,
    DummyRuns,
    Help,
    HowToPlay,
    Index,
    About,
};

// The four timers of the table window.
enum class TimerId { Turn, Clock, Flight, Blink };

enum class Pointer { Default, Arrow, Hand, Custom, Hourglass, NoDrop };

class TableView {
  public:
    virtual ~TableView() = default;

    // --- Controls ---
    virtual void setText(Ctl, int /*index*/, const std::string& /*text*/) {}
    // A text that starts with a player's name as typed: it reads name + rest, and a window too
    // narrow for it may cut the name short, never the rest (numbers, K, the game's own words).
    virtual void setNamedText(Ctl c, int index, const std::string& name, const std::string& rest) {
        setText(c, index, name + rest);
    }
    virtual void setVisible(Ctl, int /*index*/, bool) {}
    virtual void setEnabled(Ctl, int /*index*/, bool) {}
    virtual void move(Ctl, int /*index*/, int /*left*/, int /*top*/) {}
    virtual void resize(Ctl, int /*index*/, int /*width*/, int /*height*/) {}
    virtual void raise(Ctl, int /*index*/) {}
    // --- Card flight: sends a control behind all the others (the fan of card backs) ---
    virtual void lower(Ctl, int /*index*/) {}
    virtual void setForeColor(Ctl, int /*index*/, std::uint32_t /*bgr*/) {}
    virtual void setBackColor(Ctl, int /*index*/, std::uint32_t /*bgr*/) {}
    virtual void setToolTip(Ctl, int /*index*/, const std::string&) {}
    virtual void setPointer(Ctl, int /*index*/, Pointer) {}
    // --- Name tags and round-end headings: the hover looks ---
    virtual void setUnderline(Ctl, int /*index*/, bool) {}
    virtual void setBorder(Ctl, int /*index*/, bool /*single fixed border*/) {}
    // Loads a picture file into the control; false (and the old picture kept) when the file is
    // not a regular file or not a readable picture. An empty path removes the picture.
    virtual bool setPicture(Ctl, int /*index*/, const std::string& /*path*/) { return true; }

    // --- Control arrays grown at run time (the score-book rows) ---
    // Creates element index as a copy of element 0 (hidden, at the template's place); an
    // element that already exists is kept as it is.
    virtual void createElement(Ctl, int /*index*/) {}
    // Removes element index; one that does not exist is passed over.
    virtual void removeElement(Ctl, int /*index*/) {}

    // --- Menus ---
    virtual void setMenuCaption(Menu, int /*index*/, const std::string&) {}
    virtual void setMenuEnabled(Menu, int /*index*/, bool) {}
    virtual void setMenuChecked(Menu, int /*index*/, bool) {}
    virtual void setMenuVisible(Menu, int /*index*/, bool) {}

    // --- Timers ---
    virtual void setTimer(TimerId, bool /*on*/) {}

    // --- Skins ---
    // Paints the window picture's top-left part, as large as the status strip, into the strip
    // (the strip then shows exactly the background it covers).
    virtual void paintStripFromWindow() {}

    // Draws pending changes at once, without running any other event (the card flight).
    virtual void repaintNow() {}
    // Lets pending window events run (the turn tick does this first).
    virtual void doEvents() {}

    // --- The user's picks: a picked card rises or falls, its Left stays ---
    virtual void setTop(Ctl, int /*index*/, int /*top*/) {}

    // --- Along a row, its Top stays: a computer player's chosen discard moving toward the
    // table, the stock spread out ---
    virtual void setLeft(Ctl, int /*index*/, int /*left*/) {}
};

enum class MsgIcon { None, Critical, Question, Information, Exclamation };
// OkCancelSafe: OK and Cancel where OK drops something, so Cancel is the default that Enter
// presses.
enum class MsgButtons { Ok, OkCancel, OkCancelSafe };
enum class MsgResult { Ok, Cancel };

// --- The shell's small windows ---
// What the opening screen shows: the table flags it read when it was loaded, and the texts the
// game wrote into its stake labels (points, fools, K, end score) and its money label. The design
// captions stand until the game writes them.
struct OpeningScreen {
    bool MissionMode = true;
    bool EasyLevel = false;
    bool HardLevel = false;
    std::array<std::string, 4> Stakes{"10000 บาท", "10000 บาท", "10000 บาท", "10000 บาท"};
    std::string Money = " 8,000 ";
};

// The Hall of Fame as read from the records: names 1..3 of the money list and 4..6 of the time
// list, the money texts 1..3 and the clock texts 1..3, as the records hold them.
struct HallOfFame {
    std::array<std::string, 7> Names{};
    std::array<std::string, 4> Money{};
    std::array<std::string, 4> Times{};
};

// --- The statistics screen ---
// Its table of a finished game: the names of seats 1..4 (column headers), six rows of values
// where element k belongs to seat k + 1, and the money left of seats 1..4. The design captions
// stand until the game writes them.
struct StatisticsScreen {
    std::array<std::string, 5> Names{"", "Player1", "Player2", "Player3", "Player4"};
    std::array<std::string, 4> Points{"0", "0", "0", "0"};
    std::array<std::string, 4> KUnits{"0", "0", "0", "0"};
    std::array<std::string, 4> FoolsWon{"0", "0", "0", "0"};
    std::array<std::string, 4> FoolsLost{"0", "0", "0", "0"};
    std::array<std::string, 4> ThreeOnTop{"0", "0", "0", "0"};
    std::array<std::string, 4> DummyDiscards{"0", "0", "0", "0"};
    std::array<std::string, 5> Money{"", "10000", "10000", "10000", "10000"};
};

class Screens {
  public:
    virtual ~Screens() = default;
    // A modal message box; closing it with Esc counts as Cancel.
    virtual MsgResult messageBox(const std::string& /*text*/, MsgButtons, MsgIcon,
                                 const std::string& /*title*/) {
        return MsgResult::Ok;
    }
    // A modal input box; empty text for an empty answer and for Cancel.
    virtual std::string inputBox(const std::string& /*prompt*/, const std::string& /*title*/,
                                 const std::string& /*defaultText*/) {
        return {};
    }
    // Shows a pop-up menu at the pointer and waits; the chosen item's handler has run when it
    // returns (the windows wire the items to the model's handlers).
    virtual void popupMenu(Menu) {}

    // --- The shell's small windows, each modal: the call returns when the window is gone ---
    // The opening screen; returns when the user clicks its closing caption.
    virtual void showOpeningScreen(const OpeningScreen&) {}
    // The game-over screen for a won or lost game; true when the user left it with "Continue"
    // (a won game), which asks for the Hall of Fame next.
    virtual bool showGameOver(bool /*won*/, bool /*lost*/) { return false; }
    // The Hall of Fame window.
    virtual void showHallOfFame(const HallOfFame&) {}

    // --- The statistics screen ---
    // Shows it modally with these texts; returns when the user has left it by "Continue",
    // which has set the user's money (PlayerMoney) from the table.
    virtual void showStatistics(const StatisticsScreen&) {}

    // --- Skins, help and about ---
    // A modal file-open dialog. The filter is "Description (*.ext)|*.ext|..." pairs; the
    // windows also accept the upper-case extensions. The chosen file's full path, empty when
    // the user cancelled.
    virtual std::string openFileDialog(const std::string& /*title*/,
                                       const std::string& /*filter*/) {
        return {};
    }
    // The help window and the about box, shown modeless (each exists at most once).
    virtual void showHelp() {}
    virtual void showAbout() {}
};

class Pause {
  public:
    virtual ~Pause() = default;
    // A blocking pause: nothing is processed during it.
    virtual void pauseMs(int /*ms*/) {}
};

class Random {
  public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

} // namespace korvanta
