#pragma once
// The card table window: every control of the design at its place, the menu tree, the four
// timers. It holds no game logic; the seam (qt_seam) drives it and the game's wiring connects
// its controls, menu items and timers to the model.
#include <QCursor>
#include <QMainWindow>
#include <QString>
#include <map>
#include <utility>

#include "cardart/cardart.h"
#include "app/colours.h"
#include "app/controls.h"
#include "shared/seam.h"

class QAction;
class QMenu;
class QTimer;

namespace korvanta {

class MainFrm : public QMainWindow {
    Q_OBJECT
  public:
    // pictureFolder holds the window's own pictures (its "pictures" subfolder) and the skins.
    explicit MainFrm(const QString& pictureFolder = {}, QWidget* parent = nullptr);
    // With the card pictures loaded beforehand.
    MainFrm(const QString& pictureFolder, CardArt cards, QWidget* parent = nullptr);

    // The table: the client area below the menu bar, 11880 x 8310 twips.
    TablePanel* surface() const { return surface_; }
    // The control that plays a role, or nullptr. Names follow the design: objectName is
    // "imgCard_12", "Label26_10", "Picture3" (element numbers after an underscore).
    QWidget* control(Ctl role, int index = 0) const;
    QAction* menuItem(Menu item, int index = 0) const;
    // The pop-up menus: the play menu, the dummy-kind menu and the skin menu.
    QMenu* popup(Menu item) const;
    QTimer* timer(TimerId id) const;
    const CardArt& cardArt() const { return art_; }
    const QCursor& handCursor() const { return handCursor_; }
    const QString& pictureFolder() const { return folder_; }

    // Creates the backs of cards 1..52 from the template DeckCard(0), hidden and disabled.
    void createCardBacks();
    // Creates skin menu item index (8..15) when it does not exist yet.
    QAction* ensureSkinItem(int index);
    // Brings a control to the front; pictures and labels never come above the panels.
    void bringToFront(QWidget* w);
    // The window's picture, drawn from the top-left corner at its own size.
    bool loadWindowPicture(const QString& path);
    void clearWindowPicture();
    void paintStripFromWindow();

    // --- Control arrays grown at run time (the score-book rows) ---
    void registerControl(Ctl role, int index, QWidget* w);
    void unregisterControl(Ctl role, int index);

  signals:
    void menuTriggered(Menu item, int index);
    // A key typed on the table, as its character code (Tab is 9).
    void keyPressed(int keyAscii);
    // The user closes the window; a handler sets cancel to keep it open.
    void closeRequested(bool& cancel);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildTable();
    void buildStatusStrip();
    void buildSummary();
    void buildScoreBook();
    void buildInfoBox();
    void buildMenus();
    void buildTimers();
    TableControl* addLabel(QWidget* parent, const QString& name, Ctl role, int index,
                           QRect twipRect);
    TableControl* addImage(QWidget* parent, const QString& name, Ctl role, int index,
                           QRect twipRect, const QString& pictureFile);
    TablePanel* addPanel(QWidget* parent, const QString& name, Ctl role, int index, QRect twipRect);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, Menu item,
                     int index = 0);
    QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& caption, Menu item);
    QPixmap picture(const QString& file) const;

    QString folder_;
    TablePanel* surface_ = nullptr;
    TablePanel* bottomPanel_ = nullptr; // the lowest panel: pictures stay beneath it
    CardArt art_;
    QCursor handCursor_;
    std::map<std::pair<Ctl, int>, QWidget*> controls_;
    std::map<std::pair<Menu, int>, QAction*> menus_;
    std::map<Menu, QMenu*> popups_;
    std::map<TimerId, QTimer*> timers_;
    QMenu* skinMenu_ = nullptr;
    QAction* skinItemsEnd_ = nullptr; // the separator after the skin items
};

// Sets a label's text colour, the same whether it is enabled or not.
void SetFore(QWidget* w, const QColor& c);

} // namespace korvanta
