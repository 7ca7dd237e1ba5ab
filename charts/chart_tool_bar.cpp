/*
 * Lays out the chart window's icon buttons in one row and merges their clicks into a single signal
 * carrying the button's enum value. The buttons do nothing else themselves: whoever receives the
 * signal acts on it. Each is also stored under its enum value, through which it is found later for
 * enabling or shortcuts.
 */
#include "charts/chart_tool_bar.h"

#include "charts/chart_icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace zlatkor {

namespace {

QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ChartToolBar::ChartToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(2);
    row->addWidget(add(Menu, QStringLiteral("Nabídka grafu"), chartIcon(ChartIcon::Menu)));
    row->addWidget(rule(this));
    row->addWidget(
        add(Copy, QStringLiteral("Zkopírovat graf do schánky"), chartIcon(ChartIcon::Copy)));
    row->addWidget(add(Print, QStringLiteral("Tisk"), chartIcon(ChartIcon::Print)));
    row->addWidget(rule(this));
    row->addWidget(
        add(StandardSize, QStringLiteral("Velikost na 100%"), chartIcon(ChartIcon::StandardSize)));
    row->addWidget(add(ZoomIn, QStringLiteral("Zvětšit o 20%"), chartIcon(ChartIcon::ZoomIn)));
    row->addWidget(add(ZoomOut, QStringLiteral("Zmenšit o 20%"), chartIcon(ChartIcon::ZoomOut)));
    row->addWidget(rule(this));
    row->addWidget(
        add(FullScreen, QStringLiteral("Přes celou obrazovku"), chartIcon(ChartIcon::FullScreen)));
    row->addWidget(
        add(Monochrome, QStringLiteral("Zobrazit ČB"), chartIcon(ChartIcon::Monochrome)));
    // The stretch takes up the free width and pushes Close to the right edge.
    row->addStretch(1);
    row->addWidget(add(Close, QStringLiteral("Zavřít"), chartIcon(ChartIcon::Close)));
}

// The buttons show no text, so the hint also serves as their name for screen readers. Storing the
// pointer here is what makes button() and setZoomEnabled work.
QToolButton* ChartToolBar::add(Button which, const QString& hint, const QIcon& icon) {
    auto* button = new QToolButton(this);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAccessibleName(hint);
    // Reachable with Tab, but a click does not take the focus from the chart.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QToolButton::clicked, this, [this, which] { emit clicked(which); });
    m_buttons[which] = button;
    return button;
}

void ChartToolBar::setZoomEnabled(bool enabled) {
    // Must run after the constructor has added all three, as the pointers are not checked.
    for (Button which : {StandardSize, ZoomIn, ZoomOut})
        m_buttons[which]->setEnabled(enabled);
}

} // namespace zlatkor
