// Large skin pictures on the real table window, in the offscreen platform: every picture within
// the game's size limit is shown, whatever Qt's own decoding limit; one past it is refused and
// the picture before it stays. The pictures are drawn here, at test time.
#include <gtest/gtest.h>

#include <algorithm>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QTemporaryDir>

#include "app/mainfrm.h"
#include "app/skinpicture.h"

namespace korvanta {
namespace {

QString Folder() {
    return QStringLiteral(KORVANTA_BUILD_DIR);
}

// A two-colour picture saved in the given format. Drawn with a colour table, it takes one byte
// a pixel while it is made; a reader decodes it at four.
QString DrawPicture(const QTemporaryDir& dir, int width, int height, const char* format) {
    QImage img(width, height, QImage::Format_Indexed8);
    img.setColorTable({qRgb(20, 110, 60), qRgb(190, 40, 30)});
    img.fill(0);
    for (int y = 0; y < std::min(16, height); ++y) // a red mark in the top-left corner
        std::fill_n(img.scanLine(y), std::min(16, width), uchar{1});
    const QString path =
        dir.filePath(QStringLiteral("skin-%1x%2.%3").arg(width).arg(height).arg(format));
    if (!img.save(path, format, 50)) return {};
    return path;
}

TEST(LargeSkinPicture, EveryPictureWithinTheStatedSizeIsShown) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // As wide as the game allows and large enough (136 MB decoded) that Qt's default decoding
    // limit of 128 MB would refuse it.
    const int width = kMaxSkinPictureSide, height = 3400;
    ASSERT_GT(qint64{width} * height * 4, qint64{QImageReader::allocationLimit()} << 20);
    const int limitBefore = QImageReader::allocationLimit();

    MainFrm frm{Folder()};
    for (const char* format : {"jpg", "png"}) {
        const QString path = DrawPicture(dir, width, height, format);
        ASSERT_FALSE(path.isEmpty()) << format;

        ASSERT_TRUE(frm.loadWindowPicture(path)) << format;
        // Only the corner a window on this screen can show is kept.
        const QPixmap& shown = frm.surface()->picture();
        const QSize screen = QGuiApplication::primaryScreen()->virtualSize();
        EXPECT_EQ(shown.size(), QSize(width, height).boundedTo(screen)) << format;
        EXPECT_LT(shown.width(), width) << format;
        const QImage corner = shown.copy(0, 0, 64, 64).toImage();
        EXPECT_GT(qRed(corner.pixel(4, 4)), 120) << format;
        EXPECT_LT(qRed(corner.pixel(40, 40)), 120) << format;
        // Other pictures keep Qt's guard.
        EXPECT_EQ(QImageReader::allocationLimit(), limitBefore) << format;
    }
}

TEST(LargeSkinPicture, OnePixelPastTheStatedSizeIsRefusedAndThePictureBeforeStays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int limitBefore = QImageReader::allocationLimit();
    const QString good = DrawPicture(dir, 40, 30, "jpg");
    const QString wide = DrawPicture(dir, kMaxSkinPictureSide + 1, 8, "jpg");
    const QString tall = DrawPicture(dir, 8, kMaxSkinPictureSide + 1, "png");
    const QString edge = DrawPicture(dir, kMaxSkinPictureSide, 8, "jpg");
    ASSERT_FALSE(good.isEmpty() || wide.isEmpty() || tall.isEmpty() || edge.isEmpty());

    EXPECT_TRUE(ReadSkinPicture(wide).isNull());
    EXPECT_TRUE(ReadSkinPicture(tall).isNull());
    EXPECT_EQ(ReadSkinPicture(edge).size(), QSize(kMaxSkinPictureSide, 8));
    EXPECT_EQ(ReadSkinPicture(edge, QSize(100, 100)).size(), QSize(100, 8));
    EXPECT_EQ(QImageReader::allocationLimit(), limitBefore);

    MainFrm frm{Folder()};
    ASSERT_TRUE(frm.loadWindowPicture(good));
    const qint64 before = frm.surface()->picture().cacheKey();
    EXPECT_FALSE(frm.loadWindowPicture(wide));
    EXPECT_FALSE(frm.loadWindowPicture(tall));
    EXPECT_EQ(frm.surface()->picture().cacheKey(), before);
    EXPECT_EQ(frm.surface()->picture().size(), QSize(40, 30));
}

} // namespace
} // namespace korvanta
