// Screenshot scenes of the shared look: gradient styles, large buttons, caption strip, backgrounds.
#include "tests/screenshots/scene_registry.h"

#include "widgets/background_layer.h"
#include "widgets/background_widget.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/gradient_caption.h"
#include "widgets/move_handle.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

using namespace zlatkor;

// The look of the delivered settings file.
Gradient deliveredButtons() {
    return {GradientStyle::Horizontal, colorFromSetting(55295), colorFromSetting(2139610), 64};
}

Gradient deliveredWindows() {
    return {GradientStyle::Vertical, colorFromSetting(14481663), colorFromSetting(11788021), 64};
}

const QColor deliveredCaptionColor = colorFromSetting(1067128);

// One labelled gradient sample.
class StyleTile : public QWidget {
public:
    StyleTile(GradientStyle style, QWidget* parent) : QWidget(parent), m_style(style) {
        setFixedSize(230, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect fill(0, 0, width(), height() - 24);
        paintGradient(p, fill, {m_style, QColor(20, 40, 120), QColor(255, 215, 110), 32});
        p.fillRect(QRect(0, fill.bottom() + 1, width(), 24), Qt::white);
        p.setPen(Qt::black);
        p.drawText(QRect(6, fill.bottom() + 1, width() - 12, 24), Qt::AlignVCenter,
                   QStringLiteral("%1  %2")
                       .arg(gradientStyleCode(m_style))
                       .arg(gradientStyleName(m_style)));
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    GradientStyle m_style;
};

QWidget* gradientStyles() {
    auto* sheet = new QWidget;
    sheet->setAutoFillBackground(true);
    sheet->setPalette(QPalette(QColor(240, 240, 240)));
    auto* grid = new QGridLayout(sheet);
    grid->setSpacing(8);
    for (int code = 0; code < GradientStyleCount; ++code)
        grid->addWidget(new StyleTile(static_cast<GradientStyle>(code), sheet), code / 4, code % 4);
    return sheet;
}

// One row of the five button states on the centred grid's 136 px columns.
void addButtonRow(QWidget* parent, ButtonLook* look, int top, bool glyphs) {
    const QStringList captions = {QStringLiteral("Spořič    "), QStringLiteral("Databáze  "),
                                  QStringLiteral("Grafy     "), QStringLiteral("Skupina dat. 1"),
                                  QStringLiteral("Tel. seznam  ")};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_ComputerIcon, QStyle::SP_DirIcon,
                                            QStyle::SP_FileDialogDetailedView,
                                            QStyle::SP_DriveHDIcon, QStyle::SP_DialogHelpButton};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new GradientButton(look, captions[i], parent);
        button->move(20 + 136 * i, top);
        if (glyphs)
            button->setIcon(parent->style()->standardIcon(icons[i]));
    }
}

// Normal, hover, pressed, focus, disabled: in the delivered look and in a dark one.
QWidget* gradientButtons() {
    auto* background = new WindowBackground;
    background->setGradient(deliveredWindows());
    auto* window = new BackgroundWidget(background);
    background->setParent(window);
    window->resize(20 + 136 * 5 + 14, 40 + 56 * 2 + 30);

    auto* golden = new ButtonLook(window);
    golden->setGradient(deliveredButtons());
    auto* dark = new ButtonLook(window);
    dark->setGradient({GradientStyle::Vertical, QColor(70, 100, 170), QColor(10, 20, 70), 40});
    auto* title =
        new QLabel(QStringLiteral("běžné · myš nad · stisknuté · fokus · zakázané"), window);
    title->move(20, 12);
    addButtonRow(window, golden, 40, false);
    addButtonRow(window, dark, 96, true);

    zlatkor::screenshots::showActive(window);
    const auto buttons = window->findChildren<GradientButton*>();
    for (int row = 0; row < 2; ++row) {
        GradientButton* const* b = buttons.constData() + row * 5;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(b[1], &enter);
        b[2]->setDown(true);
        b[4]->setEnabled(false);
    }
    buttons[3]->setFocus();
    QApplication::processEvents();
    return window;
}

QImage textureFromTemplate() {
    QImage texture(QStringLiteral(ZLATKOR_TEMPLATE_DIR "/Textura.bmp"));
    if (!texture.isNull())
        return texture;
    texture = QImage(48, 48, QImage::Format_RGB32);
    texture.fill(QColor(222, 205, 170));
    QPainter p(&texture);
    p.setPen(QColor(190, 170, 130));
    p.drawLine(0, 24, 48, 24);
    p.drawLine(24, 0, 24, 48);
    return texture;
}

// A small tool window: gradient caption over a form on the shared background.
QWidget* captionWindow(WindowBackground::Form form, bool active) {
    auto* dialog = new QDialog;
    dialog->setWindowTitle(QStringLiteral("Telefonní seznam"));
    auto* background = new WindowBackground(dialog);
    background->setGradient(deliveredWindows());
    background->setTexture(textureFromTemplate());
    background->setForm(form);

    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new BackgroundWidget(background, dialog);
    outer->addWidget(content);
    auto* formLayout = new QFormLayout(content);
    formLayout->addRow(QStringLiteral("Jméno:"),
                       new QLineEdit(QStringLiteral("Novák Jan"), content));
    formLayout->addRow(QStringLiteral("Telefon:"),
                       new QLineEdit(QStringLiteral("0417 123 456"), content));
    formLayout->addRow(QStringLiteral("Poznámka:"), new QLineEdit(content));
    formLayout->addRow(QString(), new QPushButton(QStringLiteral("Vytočit"), content));

    GradientCaption* caption = GradientCaption::attachTo(dialog);
    caption->setStartColor(deliveredCaptionColor);
    dialog->resize(420, 200);
    zlatkor::screenshots::showActive(dialog);
    if (!active) {
        // Another window takes the activation, as when the user works elsewhere.
        auto* other = new QWidget(dialog, Qt::Window);
        other->resize(50, 50);
        zlatkor::screenshots::showActive(other);
    }
    return dialog;
}

// The main window in move mode: cross pattern, one button under the move handle.
QWidget* moveMode() {
    auto* layer = new BackgroundLayer;
    layer->setFill(BackgroundLayer::Fill::CrossFill);
    layer->resize(20 + 136 * 3 + 14, 40 + 56 * 2 + 34);
    auto* look = new ButtonLook(layer);
    look->setGradient(deliveredButtons());
    const QStringList captions = {QStringLiteral("Spořič    "),     QStringLiteral("Databáze  "),
                                  QStringLiteral("Grafy     "),     QStringLiteral("Spořič    "),
                                  QStringLiteral("Skupina dat. 1"), QStringLiteral("Grafy     ")};
    QList<GradientButton*> buttons;
    for (int i = 0; i < captions.size(); ++i) {
        buttons << new GradientButton(look, captions[i], layer);
        buttons.last()->move(20 + 136 * (i % 3), 40 + 56 * (i / 3));
    }
    buttons[4]->move(buttons[4]->pos() + QPoint(10, 22));
    auto* handle = new MoveHandle(layer);
    handle->setEnabled(true);
    handle->attach(buttons[4]);
    return layer;
}

} // namespace

ZLATKOR_SCENE(widgets_gradient_styles, gradientStyles);
ZLATKOR_SCENE(widgets_gradient_buttons, gradientButtons);
ZLATKOR_SCENE(widgets_caption_gradient_active,
              [] { return captionWindow(WindowBackground::Form::GradientForm, true); });
ZLATKOR_SCENE(widgets_caption_texture_inactive,
              [] { return captionWindow(WindowBackground::Form::TextureForm, false); });
ZLATKOR_SCENE(widgets_move_mode, moveMode);
