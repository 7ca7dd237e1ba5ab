// Window placement: the database window's normal geometry, maximised state and column widths,
// remembered per user.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

namespace zlatkor {

class ProgramSettings;

// The normal geometry is kept apart from the maximised state, so that a session that ends
// maximised still brings back the size the user gave the window.
struct WindowPlacement {
    QRect normal;
    bool maximized = false;

    QByteArray encode() const;
    static std::optional<WindowPlacement> decode(const QByteArray& bytes); // none when foreign
    bool operator==(const WindowPlacement& other) const {
        return normal == other.normal && maximized == other.maximized;
    }
};

// Kept in the per-user store under the window's name "TForm3" (and "TForm3Sloupce").
std::optional<WindowPlacement> readPlacement(const ProgramSettings& settings);
void writePlacement(const ProgramSettings& settings, const WindowPlacement& placement);
QByteArray readColumnWidths(const ProgramSettings& settings);
void writeColumnWidths(const ProgramSettings& settings, const QByteArray& widths);

// Follows a top-level window's normal geometry. The window manager may report the maximised
// size before the maximised state; such a size is not taken for the normal one.
class PlacementTracker : public QObject {
    Q_OBJECT
public:
    explicit PlacementTracker(QWidget* window);

    void apply(const WindowPlacement& placement); // before the window shows
    WindowPlacement placement() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isNormal() const;

    QWidget* m_window;
    QRect m_normal;
    QRect m_before; // the normal geometry before the latest change
};

} // namespace zlatkor
