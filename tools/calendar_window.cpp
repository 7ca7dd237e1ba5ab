/*
 * Builds the calendar dialog and moves its month sheet from date to date. The step buttons, their
 * keyboard shortcuts, the "Dnes" button and a date chosen on the sheet all end in showDate, which
 * stores the date and refreshes the title and the sheet together. Each step is computed from the
 * stored date, so moves add up. The current day comes from the program's clock service, not
 * directly from the system.
 */
#include "tools/calendar_window.h"

#include "platform/clock.h"
#include "tools/clock_display.h"
#include "tools/module/month_sheet.h"
#include "tools/month_sheet_view.h"
#include "tools/tool_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zlatkor {

TForm5::TForm5(const WindowContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Kalendář"));
    buildContents(setUpToolWindow(*this, *context.settings, context.background));
    new RememberedPosition(*this, *context.settings, QStringLiteral("TForm5"));
    // A date must be shown before the size is frozen, because the title's text contributes to the
    // size hint. It needs the widgets made by buildContents, so it cannot move above that call.
    today();
    setFixedSize(sizeHint());
    m_sheet->setFocus();
}

void TForm5::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 10, 14, 12);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    m_title = new QLabel(content);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    top->addWidget(m_title, 1);
    top->addWidget(
        new ClockDisplay(*m_context.services.clock, QStringLiteral("Aktuální čas"), content));
    column->addLayout(top);

    m_sheet = new MonthSheetView(content);
    // The sheet gets exactly the room its cells need: header, total length of the sections, and
    // the frame counted twice, once for each side. The result is fixed, so section sizes must be
    // final by now.
    const int width = m_sheet->verticalHeader()->sizeHint().width() +
                      m_sheet->horizontalHeader()->length() + 2 * m_sheet->frameWidth();
    const int height = m_sheet->horizontalHeader()->sizeHint().height() +
                       m_sheet->verticalHeader()->length() + 2 * m_sheet->frameWidth();
    m_sheet->setFixedSize(width, height);
    // A date picked on the sheet returns through showDate, which keeps the title and m_date in
    // step with it.
    connect(m_sheet, &MonthSheetView::dateChosen, this, &TForm5::showDate);
    column->addWidget(m_sheet, 0, Qt::AlignHCenter);

    auto* moves = new QGridLayout;
    moves->setSpacing(6);
    // The lambdas capture `this` and read m_date at the click, so each step starts from the date
    // shown then, not from the one at construction.
    moves->addWidget(addButton(content, QStringLiteral("<<  Měsíc"), QStringLiteral("O měsíc zpět"),
                               Qt::Key_PageUp, [this] { showDate(shiftMonth(m_date, -1)); }),
                     0, 0);
    moves->addWidget(addButton(content, QStringLiteral("Měsíc >>"),
                               QStringLiteral("O měsíc dopředu"), Qt::Key_PageDown,
                               [this] { showDate(shiftMonth(m_date, 1)); }),
                     0, 1);
    moves->addWidget(addButton(content, QStringLiteral("<<  Rok"), QStringLiteral("O rok zpět"),
                               Qt::CTRL | Qt::Key_PageUp,
                               [this] { showDate(shiftYear(m_date, -1)); }),
                     1, 0);
    moves->addWidget(addButton(content, QStringLiteral("Rok >>"), QStringLiteral("O rok dopředu"),
                               Qt::CTRL | Qt::Key_PageDown,
                               [this] { showDate(shiftYear(m_date, 1)); }),
                     1, 1);
    column->addLayout(moves);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(addButton(content, QStringLiteral("Dnes"), QStringLiteral("Dnešní den"),
                                Qt::Key_Home | Qt::CTRL, [this] { today(); }));
    bottom->addStretch(1);
    // The empty key sequence means that addButton creates no shortcut here; Esc already closes a
    // QDialog.
    QPushButton* close = addButton(content, QStringLiteral("Zavřít"),
                                   QStringLiteral("Zavřít kalendář"), {}, [this] { reject(); });
    bottom->addWidget(close);
    column->addLayout(bottom);
}

QPushButton* TForm5::addButton(QWidget* parent, const QString& caption, const QString& hint,
                               const QKeySequence& key, std::function<void()> action) {
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    // Without this, QDialog would let Enter press one of the buttons as its automatic default.
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    connect(b, &QPushButton::clicked, this, std::move(action));
    if (!key.isEmpty()) {
        auto* shortcut = new QShortcut(key, this);
        // The key clicks the button instead of calling the action directly, so mouse and keyboard
        // share one path and a disabled button would ignore its key too.
        connect(shortcut, &QShortcut::activated, b, &QPushButton::click);
    }
    return b;
}

QPushButton* TForm5::button(const QString& caption) const {
    // The caption must match exactly, including the two spaces in "<<  Rok" and the single one in
    // "Rok >>". The result is null when no button matches.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

void TForm5::showDate(const QDate& date) {
    m_date = date;
    m_title->setText(MonthSheet(date).title());
    // Today is read again on every call, so the sheet gets the right current day even if the
    // window stays open past midnight.
    m_sheet->showDate(date, m_context.services.clock->today());
}

void TForm5::today() {
    showDate(m_context.services.clock->today());
}

} // namespace zlatkor
