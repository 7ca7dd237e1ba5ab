#include "tools/alarm_window.h"

#include "platform/clock.h"
#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "tools/clock_display.h"
#include "tools/module/alarm_clock.h"
#include "tools/module/alarm_settings.h"
#include "tools/tool_window.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

QString chooseSoundFile(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Otevřít zvukový soubor..."));
    dialog.setNameFilters(
        {QStringLiteral("Zvukové soubory (*.wav)"), QStringLiteral("Všechny soubory (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QLabel* labelFor(QWidget* field, const QString& caption, const QString& hint) {
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    label->setToolTip(hint);
    return label;
}

QSpinBox* numberField(QWidget* parent, const QString& name, int maximum) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(0, maximum);
    field->setWrapping(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

TFrmBudik::TFrmBudik(AlarmClock& alarm, const WindowContext& context, bool switchOn,
                     QWidget* parent)
    : QDialog(parent), m_alarm(alarm), m_context(context), m_chooser(chooseSoundFile) {
    setObjectName(QStringLiteral("TFrmBudik"));
    setWindowTitle(QStringLiteral("Nastavení Budíku"));
    setToolTip(QStringLiteral("Nastavení budíku"));
    buildContents(setUpToolWindow(*this, *context.settings, context.background));
    new RememberedPosition(*this, *context.settings, QStringLiteral("TFrmBudik"));
    setFixedSize(sizeHint());
    FormCreate(switchOn);
}

void TFrmBudik::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(buildTimeRow(content));

    m_text = new QLineEdit(content);
    m_text->setObjectName(QStringLiteral("Text"));
    m_text->setToolTip(QStringLiteral("Vložte vzprávu"));
    column->addWidget(labelFor(m_text, QStringLiteral("&Vzpráva která se má objevit :"), {}));
    column->addWidget(m_text);

    m_fileName = new QLineEdit(content);
    m_fileName->setObjectName(QStringLiteral("Filename"));
    m_fileName->setReadOnly(true);
    m_choose = new QPushButton(QStringLiteral("..."), content);
    m_choose->setAutoDefault(false);
    m_choose->setFixedWidth(m_choose->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    connect(m_choose, &QPushButton::clicked, this, &TFrmBudik::chooseSound);
    column->addWidget(labelFor(m_choose, QStringLiteral("&Wav soubor :"), {}));
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(m_fileName, 1);
    soundRow->addWidget(m_choose);
    column->addLayout(soundRow);

    column->addSpacing(4);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildNotice(content), 1);
    auto* buttons = new QVBoxLayout;
    m_switch = new QPushButton(content);
    m_switch->setObjectName(QStringLiteral("Vypinac"));
    m_switch->setToolTip(QStringLiteral("Zapne/Vypne budík"));
    m_switch->setCheckable(true);
    m_switch->setAutoDefault(false);
    m_switch->setMinimumHeight(32);
    connect(m_switch, &QPushButton::toggled, this,
            [this](bool on) { on ? VypinacOn() : VypinacOff(); });
    auto* close = new QPushButton(QStringLiteral("Zavřít"), content);
    close->setObjectName(QStringLiteral("OK"));
    close->setToolTip(QStringLiteral("Zavře okno"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_switch);
    buttons->addWidget(close);
    bottom->addLayout(buttons);
    column->addLayout(bottom);

    setTabOrder(m_hour, m_minute);
    setTabOrder(m_minute, m_current);
    setTabOrder(m_current, m_text);
    setTabOrder(m_text, m_choose);
    setTabOrder(m_choose, m_switch);
    setTabOrder(m_switch, close);
}

QWidget* TFrmBudik::buildTimeRow(QWidget* content) {
    auto* row = new QWidget(content);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    m_hour = numberField(row, QStringLiteral("Hodina"), 23);
    m_minute = numberField(row, QStringLiteral("Minuta"), 59);
    m_minute->setToolTip(QStringLiteral("Vložte hodnotu 0 až 59"));
    m_current = new QPushButton(QStringLiteral("&Aktuální"), row);
    m_current->setObjectName(QStringLiteral("Aktualni"));
    m_current->setToolTip(QStringLiteral("Vloží aktuální čas"));
    m_current->setAutoDefault(false);
    connect(m_current, &QPushButton::clicked, this, &TFrmBudik::AktualniClick);
    m_clock = new ClockDisplay(*m_context.services.clock, {}, row);
    grid->addWidget(labelFor(m_hour, QStringLiteral("&Hodina"), QStringLiteral("Hodina buzení")), 0,
                    0);
    grid->addWidget(m_hour, 1, 0);
    grid->addWidget(labelFor(m_minute, QStringLiteral("&Minuta"), QStringLiteral("Minuta buzení")),
                    0, 1);
    grid->addWidget(m_minute, 1, 1);
    grid->addWidget(m_current, 1, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(m_clock, 0, 4, 2, 1);
    return row;
}

QWidget* TFrmBudik::buildNotice(QWidget* content) {
    auto* notice = new QWidget(content);
    auto* row = new QHBoxLayout(notice);
    row->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(notice);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size));
    picture->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(QStringLiteral("Budík je aktivní pouze při zapnutém programu Zlatkor. "
                                           "Po vypnutí tohoto proramu se vypne !"),
                            notice);
    text->setWordWrap(true);
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    row->addWidget(picture);
    row->addWidget(text, 1);
    return notice;
}

void TFrmBudik::FormCreate(bool switchOn) {
    const QTime time = m_alarm.alarmTime();
    m_hour->setValue(time.hour());
    m_minute->setValue(time.minute());
    m_text->setText(alarm::message(*m_context.settings));
    m_fileName->setText(alarm::shownSound(*m_context.settings));
    setSwitchShown(false);
    if (switchOn)
        m_switch->setChecked(true);
}

void TFrmBudik::setSwitchShown(bool on) {
    m_switch->setText(on ? QStringLiteral("Zapnuto") : QStringLiteral("Vypnuto"));
    m_hour->setEnabled(!on);
    m_minute->setEnabled(!on);
    m_text->setEnabled(!on);
    m_current->setEnabled(!on);
}

void TFrmBudik::VypinacOn() {
    m_alarm.setEnabled(true);
    m_alarm.setAlarmTime(m_hour->value(), m_minute->value());
    setSwitchShown(true);
    reported([this] { alarm::setMessage(*m_context.settings, m_text->text()); });
}

void TFrmBudik::VypinacOff() {
    m_alarm.setEnabled(false);
    setSwitchShown(false);
}

void TFrmBudik::AktualniClick() {
    if (m_switch->isChecked())
        return;
    const QTime now = m_context.services.clock->now().time();
    m_hour->setValue(now.hour());
    m_minute->setValue(now.minute());
}

void TFrmBudik::chooseSound() {
    const QString path = m_chooser ? m_chooser(this) : QString();
    if (path.isEmpty())
        return;
    m_fileName->setText(path);
    reported([this, &path] { alarm::setSound(*m_context.settings, path); });
}

} // namespace zlatkor
