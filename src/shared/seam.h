#pragma once
// The seam between the game and the screen. The model reaches the windows, time and chance only
// through these roles; the Qt windows implement them, and the tests fake them. Every effect has
// an empty default, so a fake overrides just what it watches.
#include <string>

namespace korvanta {

// The four timers of the table window.
enum class TimerId { Turn, Clock, Flight, Blink };

class TableView {
  public:
    virtual ~TableView() = default;

    // --- Status strip ---
    // The status line: every hint and action text.
    virtual void showStatus(const std::string& /*text*/) {}

    // --- Cards: the face picture and the back of card id 1..52, positions in twips ---
    virtual void placeCardFace(int /*card*/, int /*left*/, int /*top*/) {}
    virtual void showCardFace(int /*card*/, bool /*visible*/) {}
    virtual void enableCardFace(int /*card*/, bool /*enabled*/) {}
    virtual void raiseCardFace(int /*card*/) {}
    virtual void placeCardBack(int /*card*/, int /*left*/, int /*top*/) {}
    virtual void showCardBack(int /*card*/, bool /*visible*/) {}
    virtual void enableCardBack(int /*card*/, bool /*enabled*/) {}
    virtual void raiseCardBack(int /*card*/) {}

    // --- Timers ---
    virtual void setTimer(TimerId /*timer*/, bool /*on*/) {}

    // Draws pending changes at once, without running any other event (the card flight).
    virtual void repaintNow() {}
};

enum class MsgIcon { Critical, Question, Information, Exclamation };
enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

class Screens {
  public:
    virtual ~Screens() = default;
    // A modal message box; closing it with Esc counts as Cancel.
    virtual MsgResult messageBox(const std::string& /*text*/, MsgButtons /*buttons*/,
                                 MsgIcon /*icon*/, const std::string& /*title*/) {
        return MsgResult::Ok;
    }
    // A modal input box; empty text for an empty answer and for Cancel.
    virtual std::string inputBox(const std::string& /*prompt*/, const std::string& /*title*/,
                                 const std::string& /*defaultText*/) {
        return {};
    }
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
