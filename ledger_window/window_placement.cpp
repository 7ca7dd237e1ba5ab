#include "ledger_window/window_placement.h"

#include "settings/program_settings.h"

#include <QDataStream>
#include <QEvent>
#include <QIODevice>
#include <QWidget>

namespace zlatkor {

namespace {

const QString WindowName = QStringLiteral("TForm3");
const QString ColumnsName = QStringLiteral("TForm3Sloupce");
constexpr quint32 PlacementTag = 0x5A4B5031; // "ZKP1"

constexpr Qt::WindowStates NotNormal =
    Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

} // namespace

QByteArray WindowPlacement::encode() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << PlacementTag << normal << maximized;
    return bytes;
}

std::optional<WindowPlacement> WindowPlacement::decode(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 tag = 0;
    WindowPlacement placement;
    in >> tag >> placement.normal >> placement.maximized;
    if (in.status() != QDataStream::Ok || tag != PlacementTag || !placement.normal.isValid())
        return std::nullopt;
    return placement;
}

std::optional<WindowPlacement> readPlacement(const ProgramSettings& settings) {
    return WindowPlacement::decode(settings.windowPlacement(WindowName));
}

void writePlacement(const ProgramSettings& settings, const WindowPlacement& placement) {
    settings.setWindowPlacement(WindowName, placement.encode());
}

QByteArray readColumnWidths(const ProgramSettings& settings) {
    return settings.windowPlacement(ColumnsName);
}

void writeColumnWidths(const ProgramSettings& settings, const QByteArray& widths) {
    settings.setWindowPlacement(ColumnsName, widths);
}

PlacementTracker::PlacementTracker(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

void PlacementTracker::apply(const WindowPlacement& placement) {
    m_window->setGeometry(placement.normal);
    m_normal = m_before = placement.normal;
    const Qt::WindowStates state = m_window->windowState() & ~NotNormal;
    m_window->setWindowState(placement.maximized ? state | Qt::WindowMaximized : state);
}

WindowPlacement PlacementTracker::placement() const {
    const QRect normal = m_normal.isValid() ? m_normal : m_window->geometry();
    return {normal, bool(m_window->windowState() & Qt::WindowMaximized)};
}

bool PlacementTracker::isNormal() const {
    return m_window->isVisible() && !(m_window->windowState() & NotNormal);
}

bool PlacementTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (isNormal() && m_window->geometry() != m_normal) {
            m_before = m_normal;
            m_normal = m_window->geometry();
        }
        break;
    case QEvent::WindowStateChange:
        // The maximised geometry arrived first and was taken for a normal one.
        if ((m_window->windowState() & NotNormal) && m_normal == m_window->geometry() &&
            m_before.isValid())
            m_normal = m_before;
        break;
    default:
        break;
    }
    return false;
}

} // namespace zlatkor
