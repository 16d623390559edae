#include "app/skinpicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace korvanta {

QImage ReadSkinPicture(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxSkinPictureBytes) return {};
    QImageReader reader(path);
    auto tooLarge = [](QSize s) {
        return s.width() > kMaxSkinPictureSide || s.height() > kMaxSkinPictureSide;
    };
    // The header's size, before anything is decoded.
    if (reader.size().isValid() && tooLarge(reader.size())) return {};
    QImage img = reader.read();
    if (img.isNull() || tooLarge(img.size())) return {};
    return img;
}

} // namespace korvanta
