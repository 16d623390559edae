#pragma once
// The small screens' only button: a transparent bold label with the hand cursor that turns red
// under the mouse and white when the mouse moves over the window or its panel.
#include <QLabel>

#include "app/twips.h"

namespace korvanta {

class ShellLabelButton : public QLabel {
    Q_OBJECT
  public:
    ShellLabelButton(const QString& caption, QWidget* parent);
    // Makes the mouse moving over `surface` turn the button white.
    void whitenOver(QWidget* surface);

  signals:
    void clicked();

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void setTextColor(QColor c);
};

} // namespace korvanta
