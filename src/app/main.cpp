#include <QApplication>

#include "app/gameapp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvanta::GameApp game(QCoreApplication::applicationDirPath());
    game.start();
    return app.exec();
}
