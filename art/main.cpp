// Draws the pictures the game reads at run time into the folder given as the only argument:
// the seven table backgrounds beside the program, and the table window's own pictures in its
// "pictures" subfolder, the cards among them. Everything is drawn from fixed seeds, so every
// build draws the same. The build lists these files as the step's outputs (art/CMakeLists.txt):
// a picture added here is added there too.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <random>

#include "art/deck.h"
#include "art/pictures.h"

namespace {

bool Save(const QImage& img, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    // Backgrounds are opaque; only the PNG pictures keep their transparent parts.
    const QImage out =
        name.endsWith(QStringLiteral(".png")) ? img : img.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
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
    using namespace korvanta::art;
    ok &= Save(GreenBaize(), dir, QStringLiteral("bkGrnd1.bmp"));
    ok &= Save(GreyTable(), dir, QStringLiteral("bkGrnd2.jpg"));
    ok &= Save(CasinoTable(), dir, QStringLiteral("bkGrnd3.jpg"));
    ok &= Save(BlackGreen(), dir, QStringLiteral("bkGrnd4.bmp"));
    ok &= Save(Galaxy(), dir, QStringLiteral("bkGrnd5.bmp"));
    ok &= Save(SunlitForest(), dir, QStringLiteral("bkGrnd6.jpg"));
    ok &= Save(RoundEnd(), dir, QStringLiteral("endround1.bmp"));

    if (!dir.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "cannot make the pictures folder\n");
        return 1;
    }
    QDir pics(dir.filePath(QStringLiteral("pictures")));
    ok &= Save(StripFrame(), pics, QStringLiteral("strip.png"));
    ok &= Save(SummaryPanel(), pics, QStringLiteral("summary.png"));
    ok &= Save(ScoreBookPanel(), pics, QStringLiteral("scorebook.png"));
    ok &= Save(CloseMark(), pics, QStringLiteral("close.png"));
    ok &= Save(LastDiscardCaption(), pics, QStringLiteral("lastdiscard.png"));
    ok &= Save(Decoration(), pics, QStringLiteral("decoration.png"));
    ok &= Save(DirectionMarker(true), pics, QStringLiteral("clockwise.png"));
    ok &= Save(DirectionMarker(false), pics, QStringLiteral("counterclockwise.png"));
    ok &= Save(ScrollIcon(true), pics, QStringLiteral("scrollup.png"));
    ok &= Save(ScrollIcon(false), pics, QStringLiteral("scrolldown.png"));
    ok &= Save(WindowIcon(), pics, QStringLiteral("icon.png"));
    ok &= Save(HandCursor(), pics, QStringLiteral("hand.png"));

    // The cards, drawn once here from the deck so that the game only loads them. Without the
    // deck there is no sheet, and the game draws its plain cards; the build's configuration
    // has already said so.
    const korvanta::CardArt cards = korvanta::DrawCardArt();
    if (cards.fromDeck) {
        ok &= Save(korvanta::CardSheet(cards), pics, korvanta::CardSheetFile());
    } else {
        pics.remove(korvanta::CardSheetFile());
    }
    return ok ? 0 : 1;
}
