#include "app/skinpicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace korvanta {

namespace {

// Qt refuses to decode a picture that needs more than its allocation limit (128 MB unless
// changed, about 5800 x 5800 pixels), which would refuse skins well inside our own size limit.
// The limit is one setting for every reader, so it is raised only while a skin is read and put
// back after; other pictures keep Qt's guard.
class SkinDecodeLimit {
  public:
    SkinDecodeLimit() : previous_(QImageReader::allocationLimit()) {
        // 0 means no limit at all; never lower a limit set higher elsewhere.
        if (previous_ != 0 && previous_ < kSkinPictureDecodeMb)
            QImageReader::setAllocationLimit(kSkinPictureDecodeMb);
    }
    ~SkinDecodeLimit() { QImageReader::setAllocationLimit(previous_); }
    SkinDecodeLimit(const SkinDecodeLimit&) = delete;
    SkinDecodeLimit& operator=(const SkinDecodeLimit&) = delete;

  private:
    int previous_;
};

} // namespace

QImage ReadSkinPicture(const QString& path, QSize shown) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxSkinPictureBytes) return {};
    QImageReader reader(path);
    auto tooLarge = [](QSize s) {
        return s.width() > kMaxSkinPictureSide || s.height() > kMaxSkinPictureSide;
    };
    // The header's size, before anything is decoded.
    const QSize full = reader.size();
    if (full.isValid() && tooLarge(full)) return {};
    if (shown.isValid() && full.isValid())
        reader.setClipRect(QRect(QPoint(0, 0), full.boundedTo(shown)));
    const SkinDecodeLimit limit;
    QImage img = reader.read();
    if (img.isNull() || tooLarge(img.size())) return {};
    return img;
}

} // namespace korvanta
