/*
 * Turns the mouse on card faces and card backs into the game's input handlers. The constructor
 * installs a filter on the table surface and wires the cards that exist. wireCards can run again
 * later, and wired_ keeps any control from being connected twice. After a double-click on a face,
 * its trailing release is dropped instead of reaching the mouse-up handler. The surface filter
 * swallows a release whose press the surface never saw.
 */
#include "app/userinput.h"

#include <QEvent>

#include "app/controls.h"
#include "app/mainfrm.h"
#include "shared/cards.h"
#include "table/input.h"

namespace korvanta {

int ButtonValue(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    // Any other button maps to 0.
    default:
        return 0;
    }
}

// Uses the same 1, 2 and 4 bits as the status strip's handlers.
int ShiftValue(Qt::KeyboardModifiers mods) {
    return (mods.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (mods.testFlag(Qt::ControlModifier) ? 2 : 0) | (mods.testFlag(Qt::AltModifier) ? 4 : 0);
}

UserInput::UserInput(Game& g, MainFrm& frm) : g_(g), frm_(frm) {
    frm_.surface()->installEventFilter(this);
    wireCards();
}

void UserInput::wireCards() {
    for (int c = 1; c <= kCards; ++c) {
        if (auto* face = qobject_cast<TableControl*>(frm_.control(Ctl::CardFace, c)))
            wireFace(c, face);
        if (auto* back = qobject_cast<TableControl*>(frm_.control(Ctl::CardBack, c)))
            wireBack(c, back);
    }
}

void UserInput::wireFace(int card, TableControl* face) {
    // insert reports false for a control already in the set, so calling wireCards again adds no
    // second connection.
    if (!wired_.insert(face).second) return;
    connect(face, &TableControl::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                // A new press: whatever double-click came before has had its release.
                releaseAfterDoubleClick_ = 0;
            });
    connect(face, &TableControl::mouseUp, this,
            [this, card](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint twips) {
                // A release matching the card just double-clicked is the gesture's own release: it
                // is dropped once and cleared. A later press also clears the mark, so a lost
                // release cannot swallow a future click.
                if (releaseAfterDoubleClick_ == card) {
                    releaseAfterDoubleClick_ = 0;
                    return;
                }
                imgCard_MouseUp(g_, card, ButtonValue(b), ShiftValue(m), twips.x(), twips.y());
            });
    connect(face, &TableControl::doubleClicked, this, [this, card] {
        releaseAfterDoubleClick_ = card;
        imgCard_DblClick(g_, card);
    });
}

void UserInput::wireBack(int card, TableControl* back) {
    if (!wired_.insert(back).second) return;
    // A stock card reaches the game only through a double-click.
    connect(back, &TableControl::doubleClicked, this,
            [this, card] { DeckCard_DblClick(g_, card); });
}

bool UserInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frm_.surface()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A double-click counts as a press of a gesture that started on the table.
            pressOnTable_ = true;
            break;
        case QEvent::MouseButtonRelease:
            // Returning true consumes the release, so the surface never acts on it.
            if (!pressOnTable_) return true; // its press went to a card
            pressOnTable_ = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvanta
