// The look and placement every organiser tool window shares: the gradient caption from the
// settings, the shared background behind its controls and its position remembered per user.
#pragma once

#include <QObject>
#include <QString>

class QDialog;
class QWidget;

namespace zlatkor {

class ProgramSettings;
class WindowBackground;

// Fills `window` with one content widget (painted with `background` when there is one),
// attaches the caption and returns the content for the window's controls.
QWidget* setUpToolWindow(QDialog& window, const ProgramSettings& settings,
                         WindowBackground* background);

// Puts the window where the user last left it (by `name` in the per-user store) and keeps
// the position each time the window hides.
class RememberedPosition : public QObject {
    Q_OBJECT
public:
    RememberedPosition(QWidget& window, const ProgramSettings& settings, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const ProgramSettings& m_settings;
    QString m_name;
};

} // namespace zlatkor
