#include "app/mainfrm.h"

#include <QPalette>

namespace korvanta {

MainFrm::MainFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainFrm"));
    setWindowTitle(QStringLiteral("Korvanta 1.30"));
    // 11880 x 8310 twips at 15 twips a pixel.
    resize(792, 554);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

} // namespace korvanta
