/*
 * Carries the game's requests onto the table window. Most QtTableView calls look up the control
 * for a role and index through MainFrm::control and act only when one is found, choosing by kind:
 * TableControl, TablePanel, button or plain widget. Ctl::Window is never moved or resized here,
 * and its picture goes through the window's own picture methods. QtScreens runs message and input
 * boxes, pop-ups and the splash, score and statistics screens modally over the window it was
 * given. QtPause blocks the thread.
 */
#include "app/qt_seam.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include "app/frmsplash1.h"
#include "app/frmsplash2.h"
#include "app/frmsplash3.h"
#include "app/mainfrm.h"
#include "app/scorebook_window.h"
#include "app/scorefrm.h"
#include "app/twips.h"

namespace korvanta {
namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

void QtTableView::setText(Ctl c, int index, const std::string& text) {
    QWidget* w = frm_.control(c, index);
    // Any control that is neither a TableControl nor a button, and a missing control, is left
    // unchanged.
    if (auto* l = qobject_cast<TableControl*>(w)) {
        l->setCaption(Q(text));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(Q(text));
    }
}

void QtTableView::setNamedText(Ctl c, int index, const std::string& name, const std::string& rest) {
    QWidget* w = frm_.control(c, index);
    if (auto* l = qobject_cast<TableControl*>(w)) {
        const QString n = Q(name);
        // The second argument is the name's length in UTF-16 units. For example, name "North" with
        // rest ": 3" gives the caption "North: 3" and passes 5.
        l->setCaption(n + Q(rest), static_cast<int>(n.size()));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // A button gets the joined text with no split between name and rest.
        b->setText(Q(name + rest));
    }
}

void QtTableView::setVisible(Ctl c, int index, bool on) {
    if (QWidget* w = frm_.control(c, index)) {
        // The table itself is always shown.
        if (c != Ctl::Window) w->setVisible(on);
    }
}

void QtTableView::setEnabled(Ctl c, int index, bool on) {
    if (QWidget* w = frm_.control(c, index)) w->setEnabled(on);
}

void QtTableView::move(Ctl c, int index, int left, int top) {
    if (c == Ctl::Window) return;
    // Left and top arrive in the table's units (the surface is measured in twips) and Px turns
    // them into pixels.
    if (QWidget* w = frm_.control(c, index)) w->move(Px(left), Px(top));
}

void QtTableView::setTop(Ctl c, int index, int top) {
    if (c == Ctl::Window) return;
    // Keeps the current x in pixels and changes only y.
    if (QWidget* w = frm_.control(c, index)) w->move(w->x(), Px(top));
}

void QtTableView::resize(Ctl c, int index, int width, int height) {
    if (c == Ctl::Window) return;
    if (QWidget* w = frm_.control(c, index)) w->resize(Px(width), Px(height));
}

void QtTableView::raise(Ctl c, int index) {
    // MainFrm::bringToFront keeps its rule that pictures and labels never rise above the panels.
    frm_.bringToFront(frm_.control(c, index));
}

void QtTableView::lower(Ctl c, int index) {
    if (QWidget* w = frm_.control(c, index)) w->lower();
}

void QtTableView::setForeColor(Ctl c, int index, std::uint32_t bgr) {
    // The colour arrives packed as a bgr value and FromBgr turns it into a QColor.
    if (QWidget* w = frm_.control(c, index)) SetFore(w, FromBgr(bgr));
}

void QtTableView::setBackColor(Ctl c, int index, std::uint32_t bgr) {
    QWidget* w = frm_.control(c, index);
    if (auto* p = qobject_cast<TablePanel*>(w)) {
        p->setBackColor(FromBgr(bgr));
        // What the strip shows was painted into it from the window; a new back colour erases
        // it, as it does a picture box's drawing.
        if (c == Ctl::StatusStrip) p->setPicture(QPixmap());
    } else if (w != nullptr) {
        // A plain widget gets the colour in its palette's Window role. Without autoFillBackground,
        // Qt would not paint that background.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, FromBgr(bgr));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

void QtTableView::setToolTip(Ctl c, int index, const std::string& text) {
    if (QWidget* w = frm_.control(c, index)) w->setToolTip(Q(text));
}

void QtTableView::setPointer(Ctl c, int index, Pointer pointer) {
    QWidget* w = frm_.control(c, index);
    if (w == nullptr) return;
    switch (pointer) {
    case Pointer::Default:
        w->unsetCursor();
        break;
    case Pointer::Arrow:
        w->setCursor(Qt::ArrowCursor);
        break;
    case Pointer::Hand:
    case Pointer::Custom:
        // Hand and Custom both show the window's hand cursor.
        w->setCursor(frm_.handCursor());
        break;
    case Pointer::Hourglass:
        w->setCursor(Qt::WaitCursor);
        break;
    case Pointer::NoDrop:
        w->setCursor(Qt::ForbiddenCursor);
        break;
    }
}

bool QtTableView::setPicture(Ctl c, int index, const std::string& path) {
    if (c == Ctl::Window) {
        // An empty path clears the window's picture and always reports success.
        if (path.empty()) {
            frm_.clearWindowPicture();
            return true;
        }
        return frm_.loadWindowPicture(Q(path));
    }
    QWidget* w = frm_.control(c, index);
    if (w == nullptr) return false;
    // An empty path leaves pm null, so the control's picture is cleared. The call returns false
    // for a missing control, a non-file, an unreadable image or a control of another kind.
    QPixmap pm;
    if (!path.empty()) {
        // Only regular files are opened; an unreadable one leaves the old picture.
        if (!QFileInfo(Q(path)).isFile()) return false;
        // QImageReader reads the format from the content, and read() gives a null image when
        // decoding fails.
        const QImage img = QImageReader(Q(path)).read();
        if (img.isNull()) return false;
        pm = QPixmap::fromImage(img);
    }
    if (auto* l = qobject_cast<TableControl*>(w)) {
        l->setPicture(pm);
    } else if (auto* p = qobject_cast<TablePanel*>(w)) {
        p->setPicture(pm);
    } else {
        return false;
    }
    return true;
}

void QtTableView::setMenuCaption(Menu m, int index, const std::string& text) {
    // Skin items are made on demand. Captioning skin item 9 for the first time creates it, and a
    // null result falls back to the ordinary lookup.
    QAction* a = m == Menu::SelectSkin ? frm_.ensureSkinItem(index) : frm_.menuItem(m, index);
    if (a == nullptr) a = frm_.menuItem(m, index);
    if (a != nullptr) a->setText(Q(text));
}

void QtTableView::setMenuEnabled(Menu m, int index, bool on) {
    if (QAction* a = frm_.menuItem(m, index)) {
        a->setEnabled(on);
        // An item that opens a submenu disables that submenu too.
        if (QMenu* sub = a->menu()) sub->setEnabled(on);
    }
}

void QtTableView::setMenuChecked(Menu m, int index, bool on) {
    if (QAction* a = frm_.menuItem(m, index)) {
        // setChecked only takes effect on a checkable action. The state is also stored as the
        // dynamic property "korvantaChecked".
        a->setCheckable(true);
        a->setProperty("korvantaChecked", on);
        a->setChecked(on);
    }
}

void QtTableView::setMenuVisible(Menu m, int index, bool on) {
    // The play menu holds the pop-ups and never shows on the bar.
    if (m == Menu::Play) return;
    // Only showing a skin item creates it; hiding an item that does not exist does nothing.
    QAction* a = m == Menu::SelectSkin && on ? frm_.ensureSkinItem(index) : nullptr;
    if (a == nullptr) a = frm_.menuItem(m, index);
    if (a != nullptr) a->setVisible(on);
}

void QtTableView::setTimer(TimerId id, bool on) {
    QTimer* t = frm_.timer(id);
    if (t == nullptr) return;
    // Switching on a running timer leaves its count as it is.
    if (on && !t->isActive()) t->start();
    // Stopping a timer that is not running has no effect.
    if (!on) t->stop();
}

void QtTableView::paintStripFromWindow() {
    frm_.paintStripFromWindow();
}

void QtTableView::repaintNow() {
    // repaint paints at once instead of scheduling a paint as update would.
    frm_.repaint();
}

void QtTableView::doEvents() {
    // Pending events run inside this call, so handlers, timers included, may run before it
    // returns.
    QCoreApplication::processEvents();
}

MsgResult QtScreens::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                const std::string& title) {
    QMessageBox box(frm_);
    box.setWindowTitle(Q(title));
    box.setText(Q(text));
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    // With only Ok, Escape also answers Ok; otherwise Escape answers Cancel.
    if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    // OkCancelSafe puts the default on Cancel, so pressing Enter does not confirm.
    box.setDefaultButton(buttons == MsgButtons::OkCancelSafe ? QMessageBox::Cancel
                                                             : QMessageBox::Ok);
    const int r = box.exec();
    // Any result other than Ok, such as closing the box, counts as Cancel.
    return r == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

std::string QtScreens::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(frm_, Q(title), Q(prompt), QLineEdit::Normal, Q(defaultText), &ok);
    // A cancelled dialog returns an empty string, the same as an empty answer.
    return ok ? answer.toStdString() : std::string();
}

void QtScreens::popupMenu(Menu m) {
    // exec() returns after the chosen item's handler ran.
    if (frm_ == nullptr) return;
    // The menu opens at the mouse pointer. An unknown menu or a missing window shows nothing.
    if (QMenu* menu = frm_->popup(m)) menu->exec(QCursor::pos());
}

void QtScreens::showOpeningScreen(const OpeningScreen& screen) {
    // Before the table window is loaded the opening screen stands alone.
    FrmSplash1::showModal(screen, frm_);
}

bool QtScreens::showGameOver(bool won, bool lost) {
    return FrmSplash3::showModal(won, lost, frm_);
}

void QtScreens::showHallOfFame(const HallOfFame& hall) {
    ScoreFrm::showModal(hall, frm_);
}

void QtPause::pauseMs(int ms) {
    // Zero or negative pauses return at once.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtTableView::createElement(Ctl c, int index) {
    // Whether the element could be made is not reported back.
    CreateScoreRowElement(frm_, c, index);
}

void QtTableView::removeElement(Ctl c, int index) {
    RemoveScoreRowElement(frm_, c, index);
}

void QtScreens::showStatistics(const StatisticsScreen& texts) {
    // Nothing is shown until a statistics screen has been set.
    if (splash2_ != nullptr) splash2_->showModal(texts);
}

} // namespace korvanta
