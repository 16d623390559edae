#pragma once
// The seam in Qt: the game's effects on the table window, its boxes and pop-ups, and its pauses.
#include "shared/seam.h"

namespace korvanta {

class MainFrm;
class FrmSplash2;

class QtTableView : public TableView {
  public:
    explicit QtTableView(MainFrm& frm) : frm_(frm) {}

    void setText(Ctl c, int index, const std::string& text) override;
    void setNamedText(Ctl c, int index, const std::string& name, const std::string& rest) override;
    void setVisible(Ctl c, int index, bool on) override;
    void setEnabled(Ctl c, int index, bool on) override;
    void move(Ctl c, int index, int left, int top) override;
    void resize(Ctl c, int index, int width, int height) override;
    void raise(Ctl c, int index) override;
    void lower(Ctl c, int index) override;
    void setForeColor(Ctl c, int index, std::uint32_t bgr) override;
    void setBackColor(Ctl c, int index, std::uint32_t bgr) override;
    void setToolTip(Ctl c, int index, const std::string& text) override;
    void setPointer(Ctl c, int index, Pointer pointer) override;
    bool setPicture(Ctl c, int index, const std::string& path) override;

    void setMenuCaption(Menu m, int index, const std::string& text) override;
    void setMenuEnabled(Menu m, int index, bool on) override;
    void setMenuChecked(Menu m, int index, bool on) override;
    void setMenuVisible(Menu m, int index, bool on) override;

    void setTimer(TimerId id, bool on) override;

    // --- Control arrays grown at run time (the score-book rows) ---
    void createElement(Ctl c, int index) override;
    void removeElement(Ctl c, int index) override;

    // --- Name tags, headings and a computer player's chosen discard (status_window.cpp) ---
    void setUnderline(Ctl c, int index, bool on) override;
    void setBorder(Ctl c, int index, bool on) override;
    void setLeft(Ctl c, int index, int left) override;

    void paintStripFromWindow() override;
    void repaintNow() override;
    // The user's picks.
    void setTop(Ctl c, int index, int top) override;
    void doEvents() override;

  private:
    MainFrm& frm_;
};

class QtScreens : public Screens {
  public:
    QtScreens() = default;
    explicit QtScreens(MainFrm& frm) : frm_(&frm) {}
    // The window the boxes stand over; none before the table window is made.
    void setWindow(MainFrm* frm) { frm_ = frm; }

    MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void popupMenu(Menu m) override;
    void showOpeningScreen(const OpeningScreen& screen) override;
    bool showGameOver(bool won, bool lost) override;
    void showHallOfFame(const HallOfFame& hall) override;

    // --- The statistics screen: loaded once, kept hidden between showings ---
    void setStatisticsScreen(FrmSplash2* s) { splash2_ = s; }
    void showStatistics(const StatisticsScreen& texts) override;

    // --- Skins, help and about (app/shellscreens.cpp) ---
    std::string openFileDialog(const std::string& title, const std::string& filter) override;
    void showHelp() override;
    void showAbout() override;

  private:
    MainFrm* frm_ = nullptr;
    FrmSplash2* splash2_ = nullptr;
};

// A blocking pause: the window is not redrawn and no event runs while it lasts.
class QtPause : public Pause {
  public:
    void pauseMs(int ms) override;
};

} // namespace korvanta
