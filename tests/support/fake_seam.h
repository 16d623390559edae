#pragma once
// A fake of the seam for headless tests: a view that records every effect as a line of text
// and keeps the latest state of each control, screens that answer from a script, and pauses
// that return at once (recorded).
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "shared/seam.h"

namespace korvanta::testing {

struct ControlState {
    std::string text;
    bool visible = false;
    bool visibleSet = false;
    bool enabled = true;
    int left = 0, top = 0, width = 0, height = 0;
    std::uint32_t fore = 0, back = 0;
    std::string toolTip, picture;
    Pointer pointer = Pointer::Default;
    int raisedAt = 0;       // order of the last raise, 0 never
    int loweredAt = 0;      // order of the last lower (same counter), 0 never
    bool underline = false; // name tags: hover look
    bool border = false;    // round-end headings: hover look
};

struct MenuState {
    std::string caption;
    bool enabled = true, checked = false, visible = true;
};

class RecordingView : public TableView {
  public:
    bool recordLog = true;
    std::vector<std::string> log;
    std::map<std::pair<Ctl, int>, ControlState> controls;
    std::map<std::pair<Menu, int>, MenuState> menus;
    std::map<TimerId, bool> timers;
    std::vector<std::string> statusLines; // every text written to the status line
    int raiseCounter = 0;
    int repaints = 0;
    bool failPictures = false; // setPicture reports an unreadable file

    ControlState& at(Ctl c, int i) { return controls[{c, i}]; }
    MenuState& menu(Menu m, int i = 0) { return menus[{m, i}]; }

    void setText(Ctl c, int i, const std::string& t) override {
        at(c, i).text = t;
        if (c == Ctl::StatusLine) statusLines.push_back(t);
        note("text", c, i, t);
    }
    void setVisible(Ctl c, int i, bool v) override {
        at(c, i).visible = v;
        at(c, i).visibleSet = true;
        note(v ? "show" : "hide", c, i);
    }
    void setEnabled(Ctl c, int i, bool v) override {
        at(c, i).enabled = v;
        note(v ? "enable" : "disable", c, i);
    }
    void move(Ctl c, int i, int l, int t) override {
        at(c, i).left = l;
        at(c, i).top = t;
        note("move", c, i, std::to_string(l) + "," + std::to_string(t));
    }
    void resize(Ctl c, int i, int w, int h) override {
        at(c, i).width = w;
        at(c, i).height = h;
        note("resize", c, i, std::to_string(w) + "x" + std::to_string(h));
    }
    void raise(Ctl c, int i) override {
        at(c, i).raisedAt = ++raiseCounter;
        note("raise", c, i);
    }
    void lower(Ctl c, int i) override {
        at(c, i).loweredAt = ++raiseCounter;
        note("lower", c, i);
    }
    // Elements of the control arrays grown at run time (the score-book rows) that exist now.
    std::map<std::pair<Ctl, int>, bool> elements;
    void createElement(Ctl c, int i) override {
        if (!elements[{c, i}]) {
            elements[{c, i}] = true;
            ControlState fresh = at(c, 0); // a copy of the template
            at(c, i) = fresh;
        }
        note("create", c, i);
    }
    void removeElement(Ctl c, int i) override {
        elements[{c, i}] = false;
        controls.erase({c, i});
        note("remove", c, i);
    }
    void setForeColor(Ctl c, int i, std::uint32_t v) override { at(c, i).fore = v; }
    void setBackColor(Ctl c, int i, std::uint32_t v) override { at(c, i).back = v; }
    void setToolTip(Ctl c, int i, const std::string& t) override { at(c, i).toolTip = t; }
    void setPointer(Ctl c, int i, Pointer p) override { at(c, i).pointer = p; }
    void setUnderline(Ctl c, int i, bool v) override { at(c, i).underline = v; }
    void setBorder(Ctl c, int i, bool v) override { at(c, i).border = v; }
    bool setPicture(Ctl c, int i, const std::string& p) override {
        note("picture", c, i, p);
        if (failPictures) return false;
        at(c, i).picture = p;
        return true;
    }
    void setMenuCaption(Menu m, int i, const std::string& t) override { menu(m, i).caption = t; }
    void setMenuEnabled(Menu m, int i, bool v) override { menu(m, i).enabled = v; }
    void setMenuChecked(Menu m, int i, bool v) override { menu(m, i).checked = v; }
    void setMenuVisible(Menu m, int i, bool v) override { menu(m, i).visible = v; }
    void setTimer(TimerId t, bool on) override {
        timers[t] = on;
        if (recordLog)
            log.push_back(std::string(on ? "timer on " : "timer off ") +
                          std::to_string(static_cast<int>(t)));
    }
    void repaintNow() override { ++repaints; }
    // The user's picks.
    void setTop(Ctl c, int i, int t) override {
        at(c, i).top = t;
        note("top", c, i, std::to_string(t));
    }
    // A computer player's chosen discard; the stock's spread.
    void setLeft(Ctl c, int i, int l) override {
        at(c, i).left = l;
        note("left", c, i, std::to_string(l));
    }

  private:
    void note(const char* what, Ctl c, int i, const std::string& extra = {}) {
        if (!recordLog) return;
        std::ostringstream s;
        s << what << ' ' << static_cast<int>(c) << '[' << i << ']';
        if (!extra.empty()) s << ' ' << extra;
        log.push_back(s.str());
    }
};

struct MessageCall {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
};

class ScriptedScreens : public Screens {
  public:
    std::deque<MsgResult> answers;     // message box answers; Ok when the script runs out
    std::deque<std::string> inputs;    // input box answers; empty when it runs out
    std::vector<MessageCall> messages; // every message box shown
    std::vector<Menu> popups;          // every pop-up shown
    std::function<void(Menu)> onPopup; // chooses an item of a pop-up

    MsgResult messageBox(const std::string& text, MsgButtons b, MsgIcon i,
                         const std::string& title) override {
        messages.push_back({text, b, i, title});
        if (answers.empty()) return MsgResult::Ok;
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        if (inputs.empty()) return {};
        std::string r = inputs.front();
        inputs.pop_front();
        return r;
    }
    void popupMenu(Menu m) override {
        popups.push_back(m);
        if (onPopup) onPopup(m);
    }

    // --- The shell's small windows ---
    std::vector<OpeningScreen> openings;          // every opening screen shown
    std::vector<std::pair<bool, bool>> gameOvers; // won, lost of every game-over screen
    std::vector<HallOfFame> halls;                // every Hall of Fame shown
    bool continueToHall = true;                   // a won game's screen is left with "Continue"
    std::function<void(const OpeningScreen&)> onOpening; // runs while the opening screen stands

    void showOpeningScreen(const OpeningScreen& s) override {
        openings.push_back(s);
        if (onOpening) onOpening(s);
    }
    bool showGameOver(bool won, bool lost) override {
        gameOvers.emplace_back(won, lost);
        return won && continueToHall;
    }
    void showHallOfFame(const HallOfFame& h) override { halls.push_back(h); }

    // --- The statistics screen ---
    std::vector<StatisticsScreen> statistics;                  // every statistics screen shown
    std::function<void(const StatisticsScreen&)> onStatistics; // the user's "Continue"
    void showStatistics(const StatisticsScreen& s) override {
        statistics.push_back(s);
        if (onStatistics) onStatistics(s);
    }
};

class NoPause : public Pause {
  public:
    std::vector<int> pauses;
    void pauseMs(int ms) override { pauses.push_back(ms); }
};

} // namespace korvanta::testing
