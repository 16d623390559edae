#pragma once
// The user's mouse on the card pictures, turned into the game's input handlers: a release over
// a face is a single click, a double-click on a face or on a stock card is the double-click.
// Qt orders some events otherwise than the game expects; this keeps each gesture acting once.
#include <QObject>
#include <set>

#include "rules/game.h"

namespace korvanta {

class MainFrm;
class TableControl;

class UserInput : public QObject {
    Q_OBJECT
  public:
    UserInput(Game& g, MainFrm& frm);

    // Connects every card picture that exists now (the backs are created when play starts).
    void wireCards();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void wireFace(int card, TableControl* face);
    void wireBack(int card, TableControl* back);

    Game& g_;
    MainFrm& frm_;
    std::set<QObject*> wired_;
    // The card whose double-click's own release is still to come: it must not pick as well.
    int releaseAfterDoubleClick_ = 0;
    // The table saw the press of the gesture now under way. A release that comes to the table
    // without its press (a card that was hidden or disabled under the pointer) is no click on
    // the table and never continues after a round.
    bool pressOnTable_ = false;
};

// The game's mouse-button and shift values for a Qt button and modifiers.
int ButtonValue(Qt::MouseButton button);
int ShiftValue(Qt::KeyboardModifiers mods);

} // namespace korvanta
