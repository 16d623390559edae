#include <QApplication>
#include <QStandardPaths>

#include "app/gameapp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvanta::GameApp game(QCoreApplication::applicationDirPath());
    return game.run(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}
