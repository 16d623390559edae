/*
 * Implements a label that acts as a button. Mouse tracking turns its caption red on any move over
 * it, and an event filter on a chosen surface turns it white when the mouse moves there. A left
 * release inside its rectangle emits clicked. Every colour change goes through the palette's
 * WindowText colour.
 */
#include "app/shellbutton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "app/fonts.h"

namespace korvanta {

ShellLabelButton::ShellLabelButton(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    setFont(SansFont(8.25, true));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    // The background is translucent, so whatever is painted behind the label, such as a plaque,
    // shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    // The design colour until the first hover: the system's highlight-text colour.
    setTextColor(palette().color(QPalette::HighlightedText));
}

void ShellLabelButton::whitenOver(QWidget* surface) {
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

void ShellLabelButton::setTextColor(QColor c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

// With mouse tracking on, moves arrive here even with no button held.
void ShellLabelButton::mouseMoveEvent(QMouseEvent* e) {
    setTextColor(QColor(0xFF, 0, 0));
    // Kept here: the panel under the button would turn it white again.
    e->accept();
}

void ShellLabelButton::mouseReleaseEvent(QMouseEvent* e) {
    // The release counts only when it is the left button and the pointer is still inside, so
    // dragging off the label after a press cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

bool ShellLabelButton::eventFilter(QObject* watched, QEvent* e) {
    // The filter only recolours and leaves the event's fate to the base class, so the watched
    // widget still gets the move.
    if (e->type() == QEvent::MouseMove) setTextColor(QColor(0xFF, 0xFF, 0xFF));
    return QLabel::eventFilter(watched, e);
}

} // namespace korvanta
