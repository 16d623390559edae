#include <QApplication>

#include "app/mainfrm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvanta::MainFrm frm;
    frm.show();
    return app.exec();
}
