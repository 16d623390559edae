// Draws the pictures the game reads at run time into the folder given as the only argument.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 560;

bool save(const QImage& img, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage gradient(QColor top, QColor bottom) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    return img;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvanta_art <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    ok &= save(gradient(QColor(20, 110, 50), QColor(10, 70, 30)), dir, "bkGrnd1.bmp");
    ok &= save(gradient(QColor(150, 150, 150), QColor(90, 90, 90)), dir, "bkGrnd2.jpg");
    ok &= save(gradient(QColor(120, 20, 20), QColor(20, 80, 40)), dir, "bkGrnd3.jpg");
    ok &= save(gradient(QColor(10, 40, 20), QColor(0, 0, 0)), dir, "bkGrnd4.bmp");
    ok &= save(gradient(QColor(10, 10, 50), QColor(40, 0, 60)), dir, "bkGrnd5.bmp");
    ok &= save(gradient(QColor(200, 220, 120), QColor(30, 90, 30)), dir, "bkGrnd6.jpg");
    ok &= save(gradient(QColor(40, 60, 90), QColor(10, 20, 40)), dir, "endround1.bmp");
    return ok ? 0 : 1;
}
