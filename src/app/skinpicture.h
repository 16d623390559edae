#pragma once
// Reading a skin's picture. The user may have chosen any file as a skin, so only a regular file
// of at most 32 MiB whose header gives at most 10000 x 10000 pixels is read; pictures up to that
// size are decoded whatever memory Qt would otherwise allow a picture.
#include <QImage>
#include <QSize>
#include <QString>

namespace korvanta {

constexpr qint64 kMaxSkinPictureBytes = 32LL * 1024 * 1024;
constexpr int kMaxSkinPictureSide = 10000;
// Megabytes a decoded picture of the largest size needs at 4 bytes a pixel (Qt counts at least
// that much for every picture it reads): 382.
constexpr int kSkinPictureDecodeMb =
    static_cast<int>((qint64{kMaxSkinPictureSide} * kMaxSkinPictureSide * 4 + (1 << 20) - 1) >> 20);

// The picture, or a null image when the file is refused or cannot be read as a picture. With a
// valid `shown` size only the top-left part that a window of that size can show is kept (and,
// for a JPEG, decoded), so a large photo costs the game a screen's worth of memory, not its own.
QImage ReadSkinPicture(const QString& path, QSize shown = {});

} // namespace korvanta
