#include <QApplication>
#include <QStandardPaths>
#include <csignal>

#include "app/gameapp.h"

int main(int argc, char** argv) {
    // A save that would pass the user's file size limit fails as any failed write does (what it
    // held goes on waiting) instead of ending the game with everything in it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    korvanta::GameApp game(QCoreApplication::applicationDirPath());
    return game.run(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}
