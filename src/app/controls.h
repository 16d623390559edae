#pragma once
// The table window's controls: pictures and labels that lie on the table, and the panels that
// cover them. Each reports its mouse to whoever wires the game's input (positions in twips of
// the control, as the game's handlers take them).
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <memory>
#include <vector>

namespace korvanta {

// The halo around a text drawn on a picture: dark around light ink, light around dark ink.
QColor HaloColour(const QColor& text);

// A picture or a text on the table. A picture is drawn stretched to the control and looks the
// same when the control is disabled (a disabled card only stops answering the mouse).
class TableControl : public QLabel {
    Q_OBJECT
  public:
    explicit TableControl(QWidget* parent = nullptr);

    void setPicture(const QPixmap& pixmap);
    const QPixmap& picture() const { return picture_; }
    // Sized to its text: the control grows or shrinks from its left edge as its text changes.
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    // A control sized to its text grows no wider than its room of `pixels` (0: no limit), less
    // the gap kept beside a text: a longer text is drawn narrower and smaller, a name in it is
    // cut short with "…", and what still overflows is clipped at the control's edge, never over
    // its neighbours.
    void setAutoSizeLimit(int pixels);
    int autoSizeLimit() const { return limit_; }
    // Sizes the control (and the cut of its font) to its text again, after its look changed.
    void refit();
    // The text; its first `nameLength` characters are a name the user typed, the only part that
    // may be cut short to fit. text() is what shows (with isolate marks around a name that
    // needs them), caption() the whole text as given.
    void setCaption(const QString& text, int nameLength = 0);
    QString caption();
    // A control of fixed size draws a text too wide for it in a narrower or smaller cut of its
    // font, so the whole text shows with room to spare beside it (never below a legible size).
    void setShrinkToFit(bool on);
    bool shrinkToFit() const { return shrink_; }
    // Controls that stand in one column (of fixed size, or sized to their texts with one limit)
    // draw their texts in one cut: the one the widest text needs.
    static void MakeColumn(const std::vector<TableControl*>& column);
    // A text drawn straight on a skin's picture gets a thin halo of the opposite lightness, so
    // it reads on light and dark pictures alike; its own colour stays.
    void setHalo(bool on);
    bool halo() const { return halo_; }

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint twips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint twips);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPoint twips);
    void clicked();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    bool autoSize_ = false;
    bool shrink_ = false;
    int limit_ = 0;
    Qt::Alignment designAlign_;
    bool halo_ = false;
    QFont designFont_;
    QString caption_, shown_;
    int nameLength_ = 0;
    std::shared_ptr<std::vector<TableControl*>> column_;
    bool afterDouble_ = false; // the release that ends a double-click is no click
    void syncCaption();
    void fitFont();
    // Fits this control's text, or its column's texts, in their room.
    void fitColumn();

    // The haloed text as drawn, one picture per ink: a blinking name tag changes only its ink,
    // and its text is laid out once, not at every blink.
    struct HaloText {
        QRgb ink;
        QPixmap picture;
    };
    std::vector<HaloText> haloTexts_;
    QString haloText_;
    QFont haloFont_;
    QSize haloSize_;
    int haloFlags_ = 0;
    qreal haloRatio_ = 0;
    const QPixmap& haloPicture(const QColor& ink, const QRect& box, int flags);
};

// A picture box: back colour and a picture drawn from its top-left corner at its own size.
// It holds controls of its own and always covers the table's pictures and labels.
class TablePanel : public QFrame {
    Q_OBJECT
  public:
    explicit TablePanel(QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }
    void setPicture(const QPixmap& pixmap);
    const QPixmap& picture() const { return picture_; }

  signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint twips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint twips);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPoint twips);
    void clicked();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QColor back_;
    QPixmap picture_;
    bool afterDouble_ = false;
};

} // namespace korvanta
