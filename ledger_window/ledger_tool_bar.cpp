#include "ledger_window/ledger_tool_bar.h"

#include "ledger_window/clock_label.h"
#include "ledger_window/hidden_data_lamp.h"
#include "ledger_window/ledger_hints.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

// Resources of a static library are registered by hand, outside any namespace.
static void initLedgerIcons() {
    Q_INIT_RESOURCE(ledger_icons);
}

namespace zlatkor {

namespace {

QIcon icon(const QString& name) {
    return QIcon(QStringLiteral(":/ledger_window/icons/%1.png").arg(name));
}

} // namespace

LedgerToolBar::LedgerToolBar(const Clock* clock, QWidget* parent)
    : QWidget(parent), m_clockSource(clock) {
    initLedgerIcons();
    setObjectName(QStringLiteral("ToolBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    for (GroupParts& g : m_groups) {
        g.box = new QWidget(this);
        g.row = new QHBoxLayout(g.box);
        g.row->setContentsMargins(0, 0, 0, 0);
        g.row->setSpacing(1);
        g.rule = new QFrame(g.box);
        g.rule->setFrameShape(QFrame::VLine);
        g.rule->setFrameShadow(QFrame::Sunken);
        g.rule->setContentsMargins(4, 0, 4, 0);
        g.rule->setFixedWidth(10);
        g.row->addWidget(g.rule);
        row->addWidget(g.box);
    }
    row->addStretch(1);
    buildGroups();
    relayout();
}

void LedgerToolBar::buildGroups() {
    addButton(Group::Search, Button::Search, QStringLiteral("Hledat"), QStringLiteral("edit-find"),
              QStringLiteral("Hledat|Prohledá databází použitím textového filtru"));
    QToolButton* filter = addButton(
        Group::Search, Button::Filter, QStringLiteral("Filtr"), QStringLiteral("emblem-favorite"),
        QStringLiteral("Zobrazit jen vybrané|Zobrazí jen vybrané položky, ostatní skryje"));
    filter->setCheckable(true);

    addButton(Group::Arrows, Button::First, QStringLiteral("Prvni"), QStringLiteral("go-top"),
              QStringLiteral("Na poslední položku"));
    addButton(Group::Arrows, Button::Prior, QStringLiteral("Predchozi"), QStringLiteral("go-up"),
              QStringLiteral("Nahoru"));
    addButton(Group::Arrows, Button::Next, QStringLiteral("Dalsi"), QStringLiteral("go-down"),
              QStringLiteral("Dolů"));
    addButton(Group::Arrows, Button::Last, QStringLiteral("Posledni"), QStringLiteral("go-bottom"),
              QStringLiteral("Na první položku"));

    QToolButton* add =
        addButton(Group::Edit, Button::Add, QStringLiteral("Pridat"), QStringLiteral("list-add"),
                  QStringLiteral("Přidat|Přídat do databáze položku"));
    add->setPopupMode(QToolButton::InstantPopup);
    addButton(Group::Edit, Button::Delete, QStringLiteral("Smazat"), QStringLiteral("edit-delete"),
              QStringLiteral("Smazat|Smaže aktuální položku"));
    addButton(Group::Edit, Button::Write, QStringLiteral("Zapsat"), QStringLiteral("document-save"),
              QStringLiteral("Zapsat provedené změny"));
    addButton(Group::Edit, Button::Cancel, QStringLiteral("Storno"), QStringLiteral("process-stop"),
              QStringLiteral("Stornuje editaci"));

    addButton(Group::Settings, Button::Settings, QStringLiteral("Nastaveni"),
              QStringLiteral("preferences-system"), QStringLiteral("Nastavení"))
        ->setPopupMode(QToolButton::InstantPopup);
    addButton(Group::Settings, Button::Chart, QStringLiteral("Grafy"),
              QStringLiteral("x-office-presentation"), QStringLiteral("Grafy|Grafy databáze"))
        ->setPopupMode(QToolButton::InstantPopup);
    addButton(Group::Settings, Button::RowColour, QStringLiteral("BarvaRadku"),
              QStringLiteral("preferences-desktop-theme"),
              QStringLiteral("Barva textu tohoto řádku"));

    addButton(Group::Close, Button::Close, QStringLiteral("Zavrit"),
              QStringLiteral("system-log-out"), QStringLiteral("Zavřít|Zavře databázi"),
              QStringLiteral("Zavřít"));
    addButton(Group::Close, Button::Calculator, QStringLiteral("Kalkulacka"),
              QStringLiteral("accessories-calculator"), QStringLiteral("Kalkulačka"),
              QStringLiteral("Kalkulačka"));

    m_clock = new ClockLabel(m_clockSource, parts(Group::Clock).box);
    addItem(Group::Clock, m_clock);
    m_lamp = new HiddenDataLamp(parts(Group::Lamp).box);
    addItem(Group::Lamp, m_lamp);
}

QToolButton* LedgerToolBar::addButton(Group group, Button which, const QString& name,
                                      const QString& iconName, const QString& hint,
                                      const QString& text) {
    auto* b = new QToolButton(parts(group).box);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setIcon(icon(iconName));
    b->setIconSize(QSize(22, 22));
    b->setFocusPolicy(Qt::NoFocus); // the grid keeps the focus
    if (!text.isEmpty()) {
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    setHint(b, hint);
    connect(b, &QToolButton::clicked, this, [this, which] { emit clicked(which); });
    m_buttons[size_t(which)] = b;
    addItem(group, b);
    return b;
}

void LedgerToolBar::addItem(Group group, QWidget* item) {
    parts(group).row->addWidget(item);
    parts(group).items << item;
    m_itemShown.insert(item, true);
}

void LedgerToolBar::setGroupShown(Group group, bool shown) {
    parts(group).shown = shown;
    relayout();
}

void LedgerToolBar::setButtonShown(Button which, bool shown) {
    m_itemShown[button(which)] = shown;
    relayout();
}

bool LedgerToolBar::isGroupShown(Group group) const {
    const GroupParts& g = parts(group);
    if (!g.shown)
        return false;
    for (QWidget* item : g.items) {
        if (m_itemShown.value(item))
            return true;
    }
    return false;
}

bool LedgerToolBar::isRuleShown(Group group) const {
    return isGroupShown(group) && shownGroups().value(0) != group;
}

QList<LedgerToolBar::Group> LedgerToolBar::shownGroups() const {
    QList<Group> shown;
    for (int i = 0; i < GroupCount; ++i) {
        if (isGroupShown(Group(i)))
            shown << Group(i);
    }
    return shown;
}

void LedgerToolBar::relayout() {
    for (int i = 0; i < GroupCount; ++i) {
        GroupParts& g = m_groups[size_t(i)];
        for (QWidget* item : g.items)
            item->setVisible(m_itemShown.value(item));
        g.rule->setVisible(isRuleShown(Group(i)));
        g.box->setVisible(isGroupShown(Group(i)));
    }
}

} // namespace zlatkor
