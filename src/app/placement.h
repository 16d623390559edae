#pragma once
// Where the game's windows first stand. A window manager draws a frame around a window only
// once the window is shown, so a place that counts the frame (centred on the screen, the top of
// another window's frame) is worked out with the frame that windows of that kind were last seen
// with, and worked out again, once, when the window's own frame turns out otherwise.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace korvanta {

// The client rectangle a window stands in, given the frame drawn around it.
using Placement = std::function<QRect(const QMargins& frame)>;

// The frame the window manager drew around the window, none while it is not framed. Asked of
// the window system each time: the widget's own frame geometry may still hold the frame it had
// before the window manager drew one.
QMargins FrameMargins(const QWidget* w);
// The window's outer rectangle on the screen, frame included.
QRect FrameRect(const QWidget* w);

// The frame a window of w's kind (with or without a title bar, sizeable or not) is expected to
// get: the one last seen on such a window of ours; failing that, the one last seen on any titled
// window; none before any was seen.
QMargins ExpectedFrame(const QWidget* w);

// Places the window now, again at its first showing, and once more when the window manager has
// drawn its frame and the frame differs from the one expected. Later showings keep its place.
void PlaceWindow(QWidget* w, Placement where);

// Runs `framed` once the window manager has drawn the window's frame: at once when it has, else
// at the first event that shows it. Never where no frame is drawn (the window is activated and
// still has none): there the window's outer size is its own.
void WhenFramed(QWidget* w, std::function<void()> framed);

// The window, frame included, centred in the primary screen's free area; left where it stands
// when there is no screen.
void CentreOnScreen(QWidget* w);

} // namespace korvanta
