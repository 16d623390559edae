#pragma once
// The running game: the table's state, the table window and the seam that joins them. The
// window's controls, menu items, keys and timers call the game's handlers.
#include <QObject>
#include <string>

#include "app/frmsplash2.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/userinput.h"
#include "rules/game.h"
#include "shared/random.h"

namespace korvanta {

class GameApp : public QObject {
    Q_OBJECT
  public:
    // folder: the program's own folder, with the skins and the window's pictures.
    explicit GameApp(const QString& folder);

    Game& game() { return game_; }
    MainFrm& window() { return frm_; }

    // The start routine, then the table window's load, which starts the first game.
    // recordsFolder: where the records file lives.
    void start(const std::string& recordsFolder);

  private:
    void wireTable();
    // Ends the program at once, after a confirmed exit.
    void endNow();

    Game game_;
    MainFrm frm_;
    QtTableView view_;
    QtScreens screens_;
    QtPause pause_;
    ClockRandom random_;
    FrmSplash2 splash2_;           // the statistics screen, kept hidden between games
    UserInput input_{game_, frm_}; // the mouse on the card pictures
};

} // namespace korvanta
