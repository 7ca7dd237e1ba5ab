#include "settings_dialog/color_box.h"

#include "settings_dialog/module/named_colors.h"
#include "widgets/setting_color.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace zlatkor {

namespace {

QIcon swatch(const QColor& color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColorBox::ColorBox(ColorChooser chooser, QWidget* parent)
    : QWidget(parent), m_chooser(std::move(chooser)), m_box(new QComboBox(this)),
      m_other(new QPushButton(QStringLiteral("Jiná"), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_other);
    m_box->setMinimumContentsLength(14);
    m_other->setAutoFillBackground(true);
    m_other->setToolTip(QStringLiteral("Jiná barva"));
    fill();
    setColor(m_color);
    connect(m_box, &QComboBox::activated, this, &ColorBox::boxActivated);
    connect(m_other, &QPushButton::clicked, this, &ColorBox::chooseOther);
}

void ColorBox::fill() {
    for (const NamedColor& named : namedColors()) {
        const QColor color = colorFromSetting(named.value);
        m_box->addItem(swatch(color), named.name, color);
    }
}

void ColorBox::setColor(const QColor& color) {
    m_color = color.toRgb();
    if (m_hasCustomItem) {
        m_box->removeItem(0);
        m_hasCustomItem = false;
    }
    const int named = namedColorIndex(settingFromColor(m_color));
    if (named >= 0) {
        m_box->setCurrentIndex(named);
    } else {
        m_box->insertItem(0, swatch(m_color), m_color.name().toUpper(), m_color);
        m_hasCustomItem = true;
        m_box->setCurrentIndex(0);
    }
    QPalette palette = m_other->palette();
    palette.setColor(QPalette::Button, m_color);
    palette.setColor(QPalette::ButtonText, qGray(m_color.rgb()) < 128 ? Qt::white : Qt::black);
    m_other->setPalette(palette);
}

void ColorBox::boxActivated(int index) {
    const QColor chosen = m_box->itemData(index).value<QColor>();
    setColor(chosen);
    emit picked(m_color);
}

void ColorBox::chooseOther() {
    const QColor chosen = m_chooser ? m_chooser(window(), m_color) : QColor();
    if (!chosen.isValid())
        return;
    setColor(chosen);
    emit picked(m_color);
}

} // namespace zlatkor
