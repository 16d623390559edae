#pragma once
// The small screens' pictures, painted at run time in the sizes of the window designs.
#include <QPixmap>
#include <QString>

namespace korvanta {

QPixmap SplashBackground(int width, int height, QColor from, QColor to);
// The opening screen: 4 the intro, 1 before the Beginner table in Mission mode, 2 the Beginner
// table, 3 the VIP table.
QPixmap OpeningPicture(int image);
// The game-over screen: 0 and 1 the lost game's pair, 2 and 3 the won game's.
QPixmap GameOverPicture(int image);

} // namespace korvanta
