#pragma once
// The help window: the rules of the game and a short guide, in a text box that follows the
// window's size. Modeless; "&Close" hides it, its close box unloads it.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvanta {

class HlpFrm : public QWidget {
    Q_OBJECT
  public:
    // table: the table window, whose Top the help window takes when it is created.
    explicit HlpFrm(QWidget* table = nullptr);

    QLabel* label1() const { return label1_; }
    QPlainTextEdit* text1() const { return text1_; }
    QPushButton* cmdClose() const { return cmdClose_; }

    void cmdClose_Click();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Form_Resize();

    QLabel* label1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

// The one help window: created at its first showing, then hidden and shown again; created
// anew after its close box unloaded it.
HlpFrm* HlpFrmInstance();
void ShowHlpFrm(QWidget* table);

} // namespace korvanta
