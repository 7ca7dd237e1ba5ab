#include "shell/start_menu.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace zlatkor {

namespace {

constexpr int ButtonWidth = 118;
constexpr int ButtonHeight = 30;

const char* const DatabaseCaptions[] = {"Databáze", "Skupina dat. 1", "Skupina dat. 2"};
const char* const ChartCaptions[] = {"Grafy", "Grafy         ", "Grafy"};

} // namespace

StartMenu::StartMenu(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StartMenu"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setVerticalSpacing(14);
    auto* title = new QLabel(QStringLiteral("Zlatkor"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 3);
    for (int r = 0; r < RowCount; ++r) {
        RowWidgets& row = m_rows[r];
        row.databases = addButton(QString::fromUtf8(DatabaseCaptions[r]));
        row.arrow = new QLabel(QStringLiteral("->"), this);
        row.arrow->setAlignment(Qt::AlignCenter);
        row.charts = addButton(QString::fromUtf8(ChartCaptions[r]));
        grid->addWidget(row.databases, r + 1, 0);
        grid->addWidget(row.arrow, r + 1, 1);
        grid->addWidget(row.charts, r + 1, 2);
        connect(row.databases, &QPushButton::clicked, this,
                [this, r] { dropDown(m_rows[r].databases, m_rows[r].databaseMenu); });
        connect(row.charts, &QPushButton::clicked, this,
                [this, r] { dropDown(m_rows[r].charts, m_rows[r].chartMenu); });
    }
    m_storno = addButton(QStringLiteral("Storno"));
    grid->addWidget(m_storno, RowCount + 1, 2);
    grid->setRowStretch(RowCount + 2, 1);
    connect(m_storno, &QPushButton::clicked, this, &StartMenu::stornoClicked);
}

QPushButton* StartMenu::addButton(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    return button;
}

void StartMenu::setRowMenus(Row row, QMenu* databases, QMenu* charts) {
    m_rows[row].databaseMenu = databases;
    m_rows[row].chartMenu = charts;
}

void StartMenu::setRowVisible(Row row, bool visible) {
    m_rows[row].databases->setVisible(visible);
    m_rows[row].arrow->setVisible(visible);
    m_rows[row].charts->setVisible(visible);
}

bool StartMenu::isRowVisible(Row row) const {
    return !m_rows[row].databases->isHidden();
}

void StartMenu::setGroupCaption(Row row, const QString& caption) {
    m_rows[row].databases->setText(caption);
}

void StartMenu::dropDown(QPushButton* button, QMenu* menu) {
    if (menu)
        menu->popup(button->mapToGlobal(QPoint(button->width(), 0)));
}

} // namespace zlatkor
