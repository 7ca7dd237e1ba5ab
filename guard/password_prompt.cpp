#include "guard/password_prompt.h"

#include "guard/module/password_record.h"
#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "widgets/busy_cursor.h"
#include "widgets/caption_settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

const QString PasswordKey = QStringLiteral("Pas");

// What the check found; an error of the hashing itself admits nobody.
guard::PasswordCheck checked(const std::optional<QString>& record, const QString& typed) {
    guard::PasswordCheck check;
    reported([&] { check = guard::checkPassword(record, typed); });
    return check;
}

} // namespace

TFrmHeslo::TFrmHeslo(const ProgramSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("FrmHeslo"));
    setWindowTitle(QStringLiteral("Heslo"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(10);
    auto* label = new QLabel(QStringLiteral("Vložte vstupní heslo prosím !"), this);
    label->setToolTip(QStringLiteral("HESLO !!!"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    column->addWidget(label);

    m_heslo = new QLineEdit(this);
    m_heslo->setObjectName(QStringLiteral("Heslo"));
    m_heslo->setEchoMode(QLineEdit::Password);
    m_heslo->setToolTip(QStringLiteral("Vložte vstupní heslo"));
    m_heslo->setMinimumWidth(240);
    // Every character shows as "*", whatever the style's own mask is.
    m_heslo->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    label->setBuddy(m_heslo);
    column->addWidget(m_heslo);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setToolTip(QStringLiteral("Zkontrolovat heslo a pokračovat"));
    m_ok->setDefault(true); // Enter
    m_storno = new QPushButton(QStringLiteral("Storno"), this);
    m_storno->setToolTip(QStringLiteral("Zavřít program"));
    m_storno->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_storno);
    column->addLayout(buttons);
    setTabOrder(m_heslo, m_ok);
    setTabOrder(m_ok, m_storno);

    connect(m_ok, &QPushButton::clicked, this, &TFrmHeslo::OKClick);
    connect(m_storno, &QPushButton::clicked, this, &QDialog::reject); // Escape too
    applyCaptionSettings(this, settings);
    m_heslo->setFocus();
}

void TFrmHeslo::OKClick() {
    IniEntry section = m_settings.section();
    guard::PasswordCheck check;
    {
        BusyCursor busy;
        busy.set(true);
        check = checked(section.readStringIfPresent(PasswordKey), m_heslo->text());
    }
    if (!check.accepted) {
        reject();
        return;
    }
    // The user is in; a record that cannot be rewritten stays as it was and is reported.
    if (check.rewrite)
        reported([&] { section.writeString(PasswordKey, *check.rewrite); });
    accept();
}

} // namespace zlatkor
