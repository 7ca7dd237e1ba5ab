#include "guard/about_box.h"

#include "command/app_state.h"
#include "guard/about_animations.h"
#include "widgets/caption_settings.h"
#include "widgets/hint_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

QString TInfoBox::webAddress() {
    return QStringLiteral(ZLATKOR_HOMEPAGE);
}

QString TInfoBox::supportMail() {
    return QStringLiteral(ZLATKOR_SUPPORT_MAIL);
}

namespace {

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(shortHint(hint));
    widget->setStatusTip(longHint(hint));
}

} // namespace

TInfoBox::TInfoBox(const AppState& state, const ProgramSettings& settings,
                   std::function<void(const QUrl&)> openLink, QWidget* parent)
    : QDialog(parent), m_openLink(std::move(openLink)) {
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(QStringLiteral("Informace"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 12, 18, 14);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    m_name = new NameAnimation(this);
    m_coin = new CoinAnimation(this);
    top->addWidget(m_name, 1);
    top->addWidget(m_coin, 0, Qt::AlignVCenter);
    column->addLayout(top);

    auto* subtitle = new QLabel(QStringLiteral("Domácí účetnictví"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    column->addWidget(subtitle);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    m_verze = addLabel(QStringLiteral("Verze ") + state.VerzeProgramu,
                       QStringLiteral("Celková verze programu|Celková verze programu Zlatkor"));
    m_winVer = addLabel(QStringLiteral("Windows Verze ") + state.VerzeWindows,
                        QStringLiteral("Verze vytvořená pro Windows|"
                                       "Verze vytvořená pro operační systém Windows"));
    m_web = addLink(QUrl(webAddress()).host(), QUrl(webAddress()),
                    QStringLiteral("Webové stránky programu"));
    m_mail = addLink(supportMail(), QUrl(QStringLiteral("mailto:") + supportMail()),
                     QStringLiteral("Napsat zprávu podpoře"));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    setHint(m_ok, QStringLiteral("Zavřít|Zavře toto okno"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    column->addSpacing(4);
    column->addLayout(buttons);

    applyCaptionSettings(this, settings);
    m_ok->setFocus();
}

QLabel* TInfoBox::addLabel(const QString& text, const QString& hint) {
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    setHint(label, hint);
    layout()->addWidget(label);
    return label;
}

QLabel* TInfoBox::addLink(const QString& text, const QUrl& target, const QString& hint) {
    QLabel* label = addLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(target.toString().toHtmlEscaped(), text.toHtmlEscaped()),
                             hint);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    connect(label, &QLabel::linkActivated, this, [this](const QString& link) {
        if (m_openLink)
            m_openLink(QUrl(link));
    });
    return label;
}

} // namespace zlatkor
