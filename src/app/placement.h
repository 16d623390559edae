#pragma once
// Where the game's small windows first stand.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvanta {

// Centred in the primary screen's free area; left where it stands when there is no screen.
inline void CentreOnScreen(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace korvanta
