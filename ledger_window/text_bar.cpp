#include "ledger_window/text_bar.h"

#include "ledger_window/ledger_hints.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace zlatkor {

namespace {

QLabel* sunkenLabel(QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMargin(3);
    label->setAutoFillBackground(true);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TextBar::TextBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TextBar"));
    m_supplement = sunkenLabel(this, Qt::AlignLeft);
    m_supplement->setObjectName(QStringLiteral("Doplnek"));
    m_supplement->setCursor(Qt::PointingHandCursor);
    m_supplement->installEventFilter(this);
    setHint(m_supplement, SupplementHint);
    m_total = sunkenLabel(this, Qt::AlignRight);
    m_total->setObjectName(QStringLiteral("Celkem"));
    setHint(m_total, TotalHint);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    row->addWidget(m_supplement, 1);
    row->addWidget(m_total, 1);
}

void TextBar::setShown(bool supplement, bool total) {
    m_supplement->setVisible(supplement);
    m_total->setVisible(total);
    setVisible(supplement || total);
}

void TextBar::setSupplement(const QString& text) {
    m_supplement->setText(text);
}

void TextBar::setTotal(const QString& text, const QColor& colour) {
    QPalette palette = m_total->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_total->setPalette(palette);
    m_total->setText(text);
}

void TextBar::showCalculating() {
    m_total->setText(QStringLiteral("Moment..."));
}

bool TextBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_supplement && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit supplementClicked();
    return QWidget::eventFilter(watched, event);
}

} // namespace zlatkor
