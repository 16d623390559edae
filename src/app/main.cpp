#include <QApplication>
#include <QStandardPaths>

#include "app/gameapp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvanta::GameApp game(QCoreApplication::applicationDirPath());
    game.start(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    return app.exec();
}
