// ModalCloser: answers or closes whatever modal dialog opens, so that no flow test can hang.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace zlatkor::test {

class ModalCloser : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* modal)>;

    // Starts watching at once; stops when destroyed.
    explicit ModalCloser(QObject* parent = nullptr);

    // What to do with the next modal widget that opens, in order. Without a queued
    // action a modal widget is closed (a dialog rejected, as by Esc).
    void enqueue(Action action);
    void pressButton(const QString& caption); // caption without the '&'
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    int pendingActions() const { return m_actions.size(); }
    // Window titles of the modal widgets met, in order.
    const QStringList& seenTitles() const { return m_titles; }

    static void closeModal(QWidget* modal);

    // A widget that ignores its action is closed after this long.
    static constexpr int StuckAfterMs = 3000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();

    QTimer m_timer;
    QQueue<Action> m_actions;
    struct Handled {
        QPointer<QWidget> widget;
        QElapsedTimer since;
    };
    Handled* findHandled(QWidget* widget);

    QList<Handled> m_handled; // acted on and still shown (modal dialogs may nest)
    QStringList m_titles;
};

} // namespace zlatkor::test
