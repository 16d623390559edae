#pragma once
// The about box: the program's picture, where to report problems, a warning against gambling,
// and the button that opens the credits. Modeless; "&OK" hides it, its close box unloads it.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace korvanta {

class FrmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit FrmAbout(QWidget* parent = nullptr);

    QPushButton* cmdCredit() const { return cmdCredit_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QLabel* image1() const { return image1_; }

    void cmdOK_Click();
    void cmdCredit_Click();

  private:
    QLabel* image1_ = nullptr;
    QPushButton* cmdCredit_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// The one about box: loaded (hidden) when missing; empty after its close box unloaded it.
FrmAbout* LoadFrmAbout();
FrmAbout* FrmAboutInstance();
// Shows the about box modeless, loading it again when its close box unloaded it.
void ShowFrmAbout();

// The program's picture, 310 x 152 pixels.
QPixmap ProgramPicture();

} // namespace korvanta
