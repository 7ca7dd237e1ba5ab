#include "tests/support/modal_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QtDebug>

namespace zlatkor::test {

ModalCloser::ModalCloser(QObject* parent) : QObject(parent) {
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
    m_timer.start();
}

void ModalCloser::enqueue(Action action) {
    m_actions.enqueue(std::move(action));
}

void ModalCloser::pressButton(const QString& caption) {
    enqueue([caption](QWidget* modal) {
        const auto buttons = modal->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (b->text().remove(QLatin1Char('&')).trimmed() == caption) {
                b->click();
                return;
            }
        }
        qWarning().noquote() << "ModalCloser: no button" << caption << "in" << modal->windowTitle();
        closeModal(modal);
    });
}

void ModalCloser::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    enqueue([key, modifiers](QWidget* modal) {
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    });
}

void ModalCloser::closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

bool ModalCloser::eventFilter(QObject* watched, QEvent* event) {
    // Once hidden, a dialog that is shown again later is a new question.
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        m_handled.removeIf(
            [watched](const Handled& h) { return h.widget == watched || !h.widget; });
    }
    return QObject::eventFilter(watched, event);
}

ModalCloser::Handled* ModalCloser::findHandled(QWidget* widget) {
    for (Handled& h : m_handled) {
        if (h.widget == widget)
            return &h;
    }
    return nullptr;
}

void ModalCloser::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (Handled* handled = findHandled(modal)) {
        if (handled->since.elapsed() > StuckAfterMs) {
            qWarning().noquote() << "ModalCloser: closing a stuck" << modal->windowTitle();
            handled->since.restart();
            closeModal(modal);
        }
        return;
    }
    Handled handled{modal, QElapsedTimer()};
    handled.since.start();
    m_handled.append(handled);
    modal->installEventFilter(this);
    m_titles.append(modal->windowTitle());
    const Action action =
        m_actions.isEmpty() ? Action(&ModalCloser::closeModal) : m_actions.dequeue();
    action(modal);
}

} // namespace zlatkor::test
