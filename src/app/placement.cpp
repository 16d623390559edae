#include "app/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <map>
#include <optional>
#include <utility>

namespace korvanta {
namespace {

struct Kind {
    bool titled;
    bool sizeable;
    auto operator<=>(const Kind&) const = default;
};

// The frames seen so far, by kind of window.
std::map<Kind, QMargins> gFramesSeen;
std::optional<QMargins> gTitledFrameSeen;

Kind KindOf(const QWidget* w) {
    const Qt::WindowFlags f = w->windowFlags();
    const bool titled = !(f & Qt::FramelessWindowHint) &&
                        (!(f & Qt::CustomizeWindowHint) || (f & Qt::WindowTitleHint));
    return {titled, w->minimumSize() != w->maximumSize()};
}

void Remember(const QWidget* w, const QMargins& frame) {
    const Kind kind = KindOf(w);
    gFramesSeen[kind] = frame;
    if (kind.titled) gTitledFrameSeen = frame;
}

// Events by which the window manager's frame becomes known: the window is placed in its
// frame, painted or activated.
bool Shows(QEvent::Type t) {
    return t == QEvent::Move || t == QEvent::Paint || t == QEvent::UpdateRequest ||
           t == QEvent::WindowActivate;
}

// Places its window at its first showing and when its frame is first drawn, then goes.
class Placer : public QObject {
  public:
    Placer(QWidget* w, Placement where) : QObject(w), window_(w), where_(std::move(where)) {
        w->installEventFilter(this);
        place(ExpectedFrame(w));
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != window_) return false;
        if (e->type() == QEvent::Show && !e->spontaneous() && !shown_) {
            // Some platforms know the frame as soon as the window is made; else, between the
            // window's making and its showing, other windows may have shown the frame to expect.
            shown_ = true;
            const QMargins own = FrameMargins(window_);
            place(own.isNull() ? ExpectedFrame(window_) : own);
        } else if (shown_ && Shows(e->type())) {
            const QMargins frame = FrameMargins(window_);
            // Not framed yet; or never, when the window is active and still has no frame.
            if (frame.isNull() && e->type() != QEvent::WindowActivate) return false;
            Remember(window_, frame);
            if (frame != used_) place(frame);
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    void place(const QMargins& frame) {
        used_ = frame;
        const QRect r = where_(frame);
        if (r != window_->geometry()) window_->setGeometry(r);
    }

    QWidget* window_;
    Placement where_;
    QMargins used_;
    bool shown_ = false;
};

// Runs its call once, when its window's frame is first seen, then goes; goes without running it
// when the window is activated and still has no frame, as the window manager draws none.
class FrameWatch : public QObject {
  public:
    FrameWatch(QWidget* w, std::function<void()> framed)
        : QObject(w), window_(w), framed_(std::move(framed)) {
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != window_ || !Shows(e->type())) return false;
        const bool framed = !FrameMargins(window_).isNull();
        if (!framed && e->type() != QEvent::WindowActivate) return false;
        window_->removeEventFilter(this);
        if (framed) framed_();
        deleteLater();
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> framed_;
};

} // namespace

QMargins FrameMargins(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

QRect FrameRect(const QWidget* w) {
    return w->geometry().marginsAdded(FrameMargins(w));
}

QMargins ExpectedFrame(const QWidget* w) {
    const Kind kind = KindOf(w);
    if (const auto it = gFramesSeen.find(kind); it != gFramesSeen.end()) return it->second;
    if (kind.titled && gTitledFrameSeen) return *gTitledFrameSeen;
    return {};
}

void PlaceWindow(QWidget* w, Placement where) {
    new Placer(w, std::move(where));
}

void WhenFramed(QWidget* w, std::function<void()> framed) {
    if (!FrameMargins(w).isNull())
        framed();
    else
        new FrameWatch(w, std::move(framed));
}

void CentreOnScreen(QWidget* w) {
    PlaceWindow(w, [w](const QMargins& frame) {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (s == nullptr) return w->geometry();
        const QRect avail = s->availableGeometry();
        const QSize outer = w->size().grownBy(frame);
        const QPoint at =
            avail.topLeft() +
            QPoint((avail.width() - outer.width()) / 2, (avail.height() - outer.height()) / 2) +
            QPoint(frame.left(), frame.top());
        return QRect(at, w->size());
    });
}

} // namespace korvanta
