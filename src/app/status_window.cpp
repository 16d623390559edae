/*
 * Connects the table's surface, name tags and headings to the game's mouse handlers, translating
 * Qt's buttons and modifiers into the game's bit values. It also implements three QtTableView
 * setters for a control's underline, border and left position. Setters that change a label sized
 * to its text refit it afterwards.
 */
#include "app/status_window.h"

#include <QFont>
#include <QFrame>

#include "app/controls.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/twips.h"
#include "rules/game.h"
#include "table/status.h"

namespace korvanta {

namespace {

// Shift, Ctrl and Alt as the game's handlers count them (1, 2, 4).
int ShiftState(Qt::KeyboardModifiers mods) {
    // For example, Ctrl+Shift gives 1 | 2 = 3.
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
           (mods & Qt::AltModifier ? 4 : 0);
}

// The left, right and middle buttons are 1, 2 and 4 in Qt as in the game.
int Buttons(Qt::MouseButtons buttons) {
    // The mask drops any other buttons Qt reports, leaving only the three bits both sides share.
    return static_cast<int>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

// A label sized to its text keeps fitting it when its look changes.
void Refit(QWidget* w) {
    // qobject_cast gives null for any widget that is not a TableControl, so only those are
    // refitted.
    if (auto* label = qobject_cast<TableControl*>(w)) label->refit();
}

using Handler = void (*)(Game&, int, int, int, int, int);

// The seat index is passed through to the handler. A move reports every button held; a press or
// release reports the one button. The lambdas hold `g` by reference, and the connections live as
// long as the label.
void WireLabel(TableControl* label, Game& g, int index, Handler move, Handler down, Handler up) {
    // Without tracking, moves would arrive only while a button is held.
    label->setMouseTracking(true);
    QObject::connect(label, &TableControl::mouseMove, label,
                     [&g, index, move](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPoint p) {
                         move(g, index, Buttons(b), ShiftState(m), p.x(), p.y());
                     });
    QObject::connect(label, &TableControl::mouseDown, label,
                     [&g, index, down](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                         down(g, index, Buttons(b), ShiftState(m), p.x(), p.y());
                     });
    QObject::connect(label, &TableControl::mouseUp, label,
                     [&g, index, up](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                         up(g, index, Buttons(b), ShiftState(m), p.x(), p.y());
                     });
}

} // namespace

void WireStatus(MainFrm& frm, Game& g) {
    TablePanel* surface = frm.surface();
    surface->setMouseTracking(true);
    QObject::connect(surface, &TablePanel::mouseMove, surface,
                     [&g](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPoint p) {
                         Form_MouseMove(g, Buttons(b), ShiftState(m), p.x(), p.y());
                     });
    // For seats 1..4, a control that is missing or is not a TableControl is skipped.
    for (int i = 1; i <= 4; ++i) {
        if (auto* tag = qobject_cast<TableControl*>(frm.control(Ctl::NameTag, i)))
            WireLabel(tag, g, i, Label1_MouseMove, Label1_MouseDown, Label1_MouseUp);
        if (auto* heading = qobject_cast<TableControl*>(frm.control(Ctl::LaidHeading, i)))
            WireLabel(heading, g, i, Label4_MouseMove, Label4_MouseDown, Label4_MouseUp);
    }
}

void QtTableView::setUnderline(Ctl c, int index, bool on) {
    QWidget* w = frm_.control(c, index);
    if (!w) return;
    QFont f = w->font();
    // Unchanged values return early, which avoids a needless setFont and refit.
    if (f.underline() == on) return;
    f.setUnderline(on);
    w->setFont(f);
    Refit(w);
}

void QtTableView::setBorder(Ctl c, int index, bool on) {
    auto* frame = qobject_cast<QFrame*>(frm_.control(c, index));
    if (!frame) return;
    // On gives a plain one-pixel box; off removes the frame.
    const int style = on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    if (frame->frameStyle() == style) return;
    frame->setFrameStyle(style);
    frame->setLineWidth(1);
    Refit(frame);
}

void QtTableView::setLeft(Ctl c, int index, int left) {
    // The window itself is never moved here. Other controls keep their vertical position and take
    // the new left edge, converted from twips.
    if (c == Ctl::Window) return;
    if (QWidget* w = frm_.control(c, index)) w->move(Px(left), w->y());
}

} // namespace korvanta
