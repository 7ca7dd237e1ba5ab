#include "tools/tool_window.h"

#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "widgets/background_widget.h"
#include "widgets/caption_settings.h"
#include "widgets/window_background.h"

#include <QDataStream>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QIODevice>
#include <QVBoxLayout>

namespace zlatkor {

QWidget* setUpToolWindow(QDialog& window, const ProgramSettings& settings,
                         WindowBackground* background) {
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* content =
        background ? static_cast<QWidget*>(new BackgroundWidget(background)) : new QWidget;
    outer->addWidget(content);

    applyCaptionSettings(&window, settings);
    return content;
}

RememberedPosition::RememberedPosition(QWidget& window, const ProgramSettings& settings,
                                       const QString& name)
    : QObject(&window), m_window(window), m_settings(settings), m_name(name) {
    QDataStream in(settings.windowPlacement(name));
    QPoint position;
    in >> position;
    // Nothing stored, something foreign, or a place on a screen that is gone: where Qt puts it.
    if (in.status() == QDataStream::Ok && QGuiApplication::screenAt(position))
        window.move(position);
    window.installEventFilter(this);
}

bool RememberedPosition::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Hide)
        reported([this] {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << m_window.pos();
            m_settings.setWindowPlacement(m_name, bytes);
        });
    return false;
}

} // namespace zlatkor
