#include "settings_dialog/settings_dialog.h"

#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "settings_dialog/module/shown_look.h"
#include "settings_dialog/password_lamp.h"
#include "settings_dialog/settings_target.h"
#include "widgets/caption_settings.h"
#include "widgets/gradient_style.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

QColor chooseColorByDialog(QWidget* parent, const QColor& initial) {
    return QColorDialog::getColor(initial, parent);
}

} // namespace

TForm11::TForm11(const WindowContext& context, SettingsTarget& target,
                 SettingsDialogChoosers choosers)
    : QDialog(context.owner), m_context(context), m_target(target), m_choosers(std::move(choosers)),
      m_ini(context.settings->section()) {
    Q_ASSERT(m_context.settings && m_context.services.messages && m_context.background);
    if (!m_choosers.color)
        m_choosers.color = chooseColorByDialog;
    m_ini.setErrorHandler([](const QString&) {}); // missing keys are shown as they come
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setToolTip(QStringLiteral("Nastavení Zlatkor"));
    buildPages();
    auto* ok = new QPushButton(QStringLiteral("OK    "));
    ok->setObjectName(QStringLiteral("OK"));
    ok->setToolTip(QStringLiteral("Zavře okno Nastavení"));
    ok->setStatusTip(QStringLiteral("Zavře toto okno Nastavení"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    applyOwnCaption();
    resize(720, 540);
}

TForm11::~TForm11() = default;

QCheckBox* TForm11::checkBox(const QString& key) const {
    return m_checks.value(key);
}
ColorBox* TForm11::colorBox(const QString& key) const {
    return m_colors.value(key);
}
QSpinBox* TForm11::countSpin(const QString& key) const {
    return m_spins.value(key);
}
QComboBox* TForm11::comboBox(const QString& key) const {
    return m_combos.value(key);
}
QPushButton* TForm11::button(const QString& caption) const {
    return findChild<QPushButton*>(caption.trimmed());
}

bool TForm11::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !m_inOwnDialog)
        FormActivate();
    return QDialog::event(event);
}

bool TForm11::written(const std::function<void()>& write) {
    bool ok = false;
    reported([&] {
        write();
        ok = true;
    });
    if (!ok)
        refillControls(); // the controls show the file again
    return ok;
}

// Activation

void TForm11::FormActivate() {
    refillControls();
    refillTexture();
    refillLamp();
    applyOwnCaption();
}

void TForm11::refillControls() {
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        const QSignalBlocker block(it.value());
        it.value()->setChecked(m_ini.readBool(it.key()));
    }
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it)
        it.value()->setColor(colorFromSetting(m_ini.readInteger(it.key())));
    for (auto it = m_spins.cbegin(); it != m_spins.cend(); ++it) {
        const QSignalBlocker block(it.value());
        it.value()->setValue(m_ini.readInteger(it.key()));
    }
    for (const QString& key : {QStringLiteral("BtnStyl"), QStringLiteral("OknoStyl")}) {
        GradientStyle style;
        if (gradientStyleFromCode(m_ini.readInteger(key), &style)) {
            const QSignalBlocker block(m_combos.value(key));
            m_combos.value(key)->setCurrentText(gradientStyleName(style));
        }
    }
    const int form = m_ini.readInteger(QStringLiteral("FrmZobr"));
    if (form == 0 || form == 1) {
        QComboBox* combo = comboBox(QStringLiteral("FrmZobr"));
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(form);
    }
}

void TForm11::refillLamp() {
    m_lamp->setOn(m_ini.readBool(QStringLiteral("HAct")));
}

void TForm11::applyOwnCaption() {
    applyCaptionSettings(this, *m_context.settings);
}

// Effects

void TForm11::checkClicked(const CheckSetting& setting, bool checked) {
    if (written([&] { m_ini.writeBool(setting.key, checked); }) && setting.effect)
        setting.effect(checked);
}

void TForm11::gradientBackgroundClicked(bool checked) {
    const KeyValues both = {{QStringLiteral("GradientBckg1"), flagToValue(checked)},
                            {QStringLiteral("PozadiBckg1"), flagToValue(!checked)}};
    if (!written([&] { writeKeyValues(m_ini.fileName(), m_ini.section(), both); }))
        return;
    m_target.setGradientBackground(checked, m_target.backgroundGradient());
    m_target.setPictureBackgroundShown(!checked);
}

void TForm11::changeButtonGradient(const std::function<void(Gradient&)>& change) {
    Gradient g = m_target.buttonGradient();
    change(g);
    m_target.setButtonGradient(g);
}

void TForm11::changeBackgroundGradient(const std::function<void(Gradient&)>& change) {
    Gradient g = m_target.backgroundGradient();
    change(g);
    m_target.setGradientBackground(m_target.shownLook().gradientBckg1, g);
}

void TForm11::changeWindowGradient(const std::function<void(Gradient&)>& change) {
    Gradient g = m_context.background->gradient();
    change(g);
    m_context.background->setGradient(g);
}

void TForm11::formChosen(int index) {
    if (written([&] { m_ini.writeInteger(QStringLiteral("FrmZobr"), index); }))
        m_context.background->setFormCode(index);
}

} // namespace zlatkor
