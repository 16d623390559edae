#include "app/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/fonts.h"
#include "app/twips.h"

namespace korvanta {
namespace {

QPoint TwipsOf(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return QPoint(Twips(p.x()), Twips(p.y()));
}

} // namespace

TableControl::TableControl(QWidget* parent) : QLabel(parent) {
    // Transparent unless a back colour is given: the table shows through.
    setAutoFillBackground(false);
}

void TableControl::setPicture(const QPixmap& pixmap) {
    picture_ = pixmap;
    update();
}

void TableControl::setAutoSize(bool on) {
    autoSize_ = on;
    if (on && !text().isEmpty()) refit();
}

void TableControl::setAutoSizeLimit(int pixels) {
    limit_ = pixels;
    designFont_ = font();
    designAlign_ = alignment();
    if (!text().isEmpty()) refit();
}

void TableControl::setCaption(const QString& text, int nameLength) {
    setText(text);
    caption_ = shown_ = text;
    nameLength_ = nameLength;
    refit();
}

QString TableControl::caption() {
    syncCaption();
    return caption_;
}

void TableControl::syncCaption() {
    // A text set straight on the label is all the game's own.
    if (text() == shown_) return;
    caption_ = shown_ = text();
    nameLength_ = 0;
}

void TableControl::setShrinkToFit(bool on) {
    shrink_ = on;
    designFont_ = font();
    designAlign_ = alignment();
    if (on) fitFont();
}

void TableControl::MakeColumn(const std::vector<TableControl*>& column) {
    auto shared = std::make_shared<std::vector<TableControl*>>(column);
    for (TableControl* c : column)
        c->column_ = shared;
}

void TableControl::refit() {
    syncCaption();
    // A look given since (the hover's underline) belongs to the design font from now on.
    if (shrink_ || limit_ > 0) designFont_.setUnderline(font().underline());
    if (autoSize_ && limit_ > 0) {
        fitColumn();
        return;
    }
    if (autoSize_) resize(sizeHint());
    if (shrink_) fitFont();
}

void TableControl::fitFont() {
    if (designFont_.pixelSize() <= 0) return;
    fitColumn();
}

void TableControl::fitColumn() {
    const std::vector<TableControl*> alone{this};
    const std::vector<TableControl*>& column = column_ ? *column_ : alone;
    std::vector<QLabel*> labels;
    std::vector<FitText> texts;
    for (TableControl* c : column) {
        c->syncCaption();
        labels.push_back(c);
        texts.push_back({c->caption_, c->nameLength_});
    }
    if (autoSize_ && limit_ > 0)
        SizeToTexts(labels, designFont_, designAlign_, limit_, texts);
    else
        FitInBoxes(labels, designFont_, designAlign_, texts);
    for (TableControl* c : column)
        c->shown_ = c->text();
}

void TableControl::setHalo(bool on) {
    halo_ = on;
    update();
}

QColor HaloColour(const QColor& text) {
    // The ink's brightness as the eye sees it: pure red and blue count as dark, yellow and
    // green as light.
    const int luma = (299 * text.red() + 587 * text.green() + 114 * text.blue()) / 1000;
    return luma >= 128 ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 190);
}

const QPixmap& TableControl::haloPicture(const QColor& ink, const QRect& box, int flags) {
    const qreal ratio = devicePixelRatioF();
    if (text() != haloText_ || font() != haloFont_ || box.size() != haloSize_ ||
        flags != haloFlags_ || ratio != haloRatio_) {
        haloTexts_.clear();
        haloText_ = text();
        haloFont_ = font();
        haloSize_ = box.size();
        haloFlags_ = flags;
        haloRatio_ = ratio;
    }
    for (const HaloText& h : haloTexts_)
        if (h.ink == ink.rgba()) return h.picture;
    // A hovered tag adds a third ink to the blink's two; more are never kept.
    if (haloTexts_.size() >= 4) haloTexts_.erase(haloTexts_.begin());

    // The halo reaches one pixel beyond the text's box on every side.
    const QRect area = box.adjusted(-1, -1, 1, 1);
    QPixmap pm(area.size() * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.translate(-area.topLeft());
    p.setFont(font());
    p.setPen(HaloColour(ink));
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        p.drawText(box.translated(d), flags, text());
    p.setPen(ink);
    p.drawText(box, flags, text());
    p.end();
    haloTexts_.push_back({ink.rgba(), pm});
    return haloTexts_.back().picture;
}

void TableControl::paintEvent(QPaintEvent* event) {
    if (picture_.isNull() && halo_ && !text().isEmpty() && !autoFillBackground()) {
        QPainter p(this);
        const QColor ink = palette().color(foregroundRole());
        const QRect box = contentsRect();
        const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
        p.drawPixmap(box.topLeft() - QPoint(1, 1), haloPicture(ink, box, flags));
        // The border of a hovered heading, around the whole control: its frame rectangle
        // follows the contents, which a smaller cut's top inset lowers.
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        frame.rect = rect();
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
        return;
    }
    if (picture_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_);
}

void TableControl::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), e->modifiers(), TwipsOf(e));
}

void TableControl::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(e->button(), e->modifiers(), TwipsOf(e));
    if (!afterDouble_ && rect().contains(e->position().toPoint())) emit clicked();
    afterDouble_ = false;
}

void TableControl::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(e->buttons(), e->modifiers(), TwipsOf(e));
}

void TableControl::mouseDoubleClickEvent(QMouseEvent*) {
    // A double-click reaches the game as down, up, click, double-click, up: the second
    // release that ends it is no click.
    afterDouble_ = true;
    emit doubleClicked();
}

TablePanel::TablePanel(QWidget* parent) : QFrame(parent) {}

void TablePanel::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void TablePanel::setPicture(const QPixmap& pixmap) {
    picture_ = pixmap;
    update();
}

void TablePanel::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        if (back_.isValid()) p.fillRect(rect(), back_);
        if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    }
    QFrame::paintEvent(event);
}

void TablePanel::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(e->button(), e->modifiers(), TwipsOf(e));
}

void TablePanel::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(e->button(), e->modifiers(), TwipsOf(e));
    if (!afterDouble_ && rect().contains(e->position().toPoint())) emit clicked();
    afterDouble_ = false;
}

void TablePanel::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(e->buttons(), e->modifiers(), TwipsOf(e));
}

void TablePanel::mouseDoubleClickEvent(QMouseEvent*) {
    // A double-click reaches the game as down, up, click, double-click, up: the second
    // release that ends it is no click.
    afterDouble_ = true;
    emit doubleClicked();
}

} // namespace korvanta
