#pragma once
// Reading a skin's picture. The user may have chosen any file as a skin, so only a regular file
// of at most 32 MiB whose header gives at most 10000 x 10000 pixels is read.
#include <QImage>
#include <QString>

namespace korvanta {

constexpr qint64 kMaxSkinPictureBytes = 32LL * 1024 * 1024;
constexpr int kMaxSkinPictureSide = 10000;

// The picture, or a null image when the file is refused or cannot be read as a picture.
QImage ReadSkinPicture(const QString& path);

} // namespace korvanta
