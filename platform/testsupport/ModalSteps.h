#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Answers the modal windows of a run as a user would: each step waits until the window it
// names (by objectName) is the active modal one and acts on it inside its exec(). An action
// may open the next window. A modal window that no step expects fails the test and is closed,
// so a run that should open nothing proves it.
class ModalSteps {
public:
    using Action = std::function<void(QWidget *)>;

    ModalSteps &then(const QString &objectName, Action action)
    {
        m_steps.append({objectName, std::move(action)});
        return *this;
    }

    // Runs `trigger` with the steps armed; reports the steps whose window never opened.
    void run(const std::function<void()> &trigger)
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] { step(); });
        poll.start();
        trigger();
        poll.stop();
        for (const Step &left : std::as_const(m_steps))
            ADD_FAILURE() << "never opened: " << left.window.toStdString();
        m_steps.clear();
    }

    // Every modal window that opened, in order.
    const QStringList &opened() const { return m_opened; }

private:
    struct Step {
        QString window;
        Action action;
    };

    void step()
    {
        QWidget *active = QApplication::activeModalWidget();
        if (!active || !active->isVisible() || m_handled.contains(active))
            return;
        m_handled.append(active);
        m_opened.append(active->objectName());
        if (m_steps.isEmpty() || active->objectName() != m_steps.first().window) {
            ADD_FAILURE() << "unexpected window: " << active->objectName().toStdString();
            if (auto *dialog = qobject_cast<QDialog *>(active))
                QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            return;
        }
        QTimer::singleShot(0, active, [action = m_steps.takeFirst().action, window = QPointer<QWidget>(active)] {
            if (window)
                action(window);
        });
    }

    QList<Step> m_steps;
    QList<QPointer<QWidget>> m_handled;
    QStringList m_opened;
};
