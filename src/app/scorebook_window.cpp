/*
 * Grows and shrinks the score-book rows at run time and connects the score book's controls to the
 * game. A new cell copies element 0 of its array, a direct child of the ScoreRows control named
 * like "Label32_0". It is registered under its role and index so MainFrm::control finds it.
 * Removal unregisters a cell before deleting it.
 */
#include "app/scorebook_window.h"

#include <QAbstractButton>
#include <QPoint>

#include "app/controls.h"
#include "app/mainfrm.h"
#include "rules/game.h"
#include "table/scorebook.h"

namespace korvanta {

namespace {

// Only the five score-row roles have templates. Any other role gives nullptr, which creating and
// removing both treat as nothing to do.
const char* TemplateName(Ctl role) {
    switch (role) {
    case Ctl::ScoreRowRound:
        return "Label31";
    case Ctl::ScoreRowSeat1:
        return "Label32";
    case Ctl::ScoreRowSeat2:
        return "Label33";
    case Ctl::ScoreRowSeat3:
        return "Label34";
    case Ctl::ScoreRowSeat4:
        return "Label35";
    default:
        return nullptr;
    }
}

// ("Label33", 4) gives "Label33_4".
QString ElementName(const char* array, int index) {
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

// A panel's mouse moves and releases go to the game's handlers, in twips of the panel.
using MouseHandler = void (*)(Game& g, int button, int shift, float x, float y);
void WireMouse(TablePanel* panel, Game& g, MouseHandler onMove, MouseHandler onUp) {
    QObject::connect(panel, &TablePanel::mouseMove, panel,
                     [&g, onMove](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPoint p) {
                         // Buttons and modifiers pass as flag integers and the point's coordinates
                         // as floats, unchanged.
                         onMove(g, static_cast<int>(b), static_cast<int>(m),
                                static_cast<float>(p.x()), static_cast<float>(p.y()));
                     });
    QObject::connect(panel, &TablePanel::mouseUp, panel,
                     [&g, onUp](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                         onUp(g, static_cast<int>(b), static_cast<int>(m),
                              static_cast<float>(p.x()), static_cast<float>(p.y()));
                     });
}

} // namespace

bool CreateScoreRowElement(MainFrm& frm, Ctl role, int index) {
    const char* array = TemplateName(role);
    QWidget* rows = frm.control(Ctl::ScoreRows, 0);
    // Index 0 is the template and is never created or removed here.
    if (array == nullptr || rows == nullptr || index < 1) return false;
    // An existing element counts as success, so repeated calls create nothing.
    if (frm.control(role, index) != nullptr) return true;
    auto* tmpl = rows->findChild<TableControl*>(ElementName(array, 0), Qt::FindDirectChildrenOnly);
    if (tmpl == nullptr) return false;

    auto* cell = new TableControl(rows);
    cell->setObjectName(ElementName(array, index));
    // The cell stands exactly over the template; moving it is left to later calls. It stays hidden
    // until shown.
    cell->setGeometry(tmpl->geometry());
    cell->setFont(tmpl->font());
    cell->setPalette(tmpl->palette());
    cell->setAlignment(tmpl->alignment());
    cell->setAutoSize(tmpl->autoSize());
    cell->setShrinkToFit(tmpl->shrinkToFit());
    // Mouse tracking delivers moves even when no button is held.
    cell->setMouseTracking(true);
    cell->hide();
    frm.registerControl(role, index, cell);
    return true;
}

void RemoveScoreRowElement(MainFrm& frm, Ctl role, int index) {
    if (TemplateName(role) == nullptr || index < 1) return;
    QWidget* cell = frm.control(role, index);
    if (cell == nullptr) return;
    // Unregistering first means lookups never return the deleted widget.
    frm.unregisterControl(role, index);
    delete cell;
}

void WireScoreBook(MainFrm& frm, Game& g) {
    for (int i = 0; i < 2; ++i)
        if (auto* b = qobject_cast<QAbstractButton*>(frm.control(Ctl::ScoreScroll, i)))
            QObject::connect(b, &QAbstractButton::clicked, b, [&g, i] { Command2_Click(g, i); });

    if (auto* book = qobject_cast<TablePanel*>(frm.control(Ctl::ScoreBook, 0)))
        WireMouse(book, g, picScrBrd_MouseMove, picScrBrd_MouseUp);
    if (auto* summary = qobject_cast<TablePanel*>(frm.control(Ctl::SummaryPanel, 0)))
        WireMouse(summary, g, Picture1_MouseMove, Picture1_MouseUp);
}

} // namespace korvanta
