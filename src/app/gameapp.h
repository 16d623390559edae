#pragma once
// The running game: the table's state, the table window and the seam that joins them. The
// window's controls, menu items, keys and timers call the game's handlers.
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "rules/game.h"
#include "shared/random.h"

namespace korvanta {

class GameApp : public QObject {
    Q_OBJECT
  public:
    // folder: the program's own folder, with the skins and the window's pictures.
    explicit GameApp(const QString& folder);
    ~GameApp() override;

    Game& game() { return game_; }
    // The table window, made at once when it is not ready yet.
    MainFrm& window();

    // The start routine, then the table window's load, which starts the first game. The
    // opening screen comes first: the table window and the hidden windows are made behind the
    // intro, out of sight, a small step at a time between its frames.
    // recordsFolder: where the records file lives.
    void start(const std::string& recordsFolder);
    // The whole run: start, then the windows' events until a confirmed exit ends it. The start
    // runs inside the event loop, so an exit confirmed during the start-up (the table window is
    // closed while the name box stands) ends the loop the run returns from, and no later modal
    // window is left returning at once. Returns the program's exit code.
    int run(const std::string& recordsFolder);

    // The table window and the hidden windows are made (not yet loaded: the window is hidden
    // and its timers are still).
    bool prepared() const { return done_ == steps_.size(); }
    // Makes the next of them; false when everything was made already.
    bool prepareStep();

  private:
    struct Table;

    void prepareAll();
    void prepareLater();
    void wireTable();
    // Ends the program at once, after a confirmed exit.
    void endNow();

    QString folder_;
    Game game_;
    QtScreens screens_;
    QtPause pause_;
    ClockRandom random_;
    CardArt cards_; // loaded ahead of the window that shows them
    std::unique_ptr<Table> table_;
    // What is made behind the intro, in order, one step per turn of the event loop.
    std::vector<std::function<void()>> steps_;
    std::size_t done_ = 0; // steps made
};

} // namespace korvanta
