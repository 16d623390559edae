#pragma once
// The card table window.
#include <QWidget>

namespace korvanta {

class MainFrm : public QWidget {
    Q_OBJECT
  public:
    explicit MainFrm(QWidget* parent = nullptr);
};

} // namespace korvanta
