#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Answers modal windows as they open, in order, the way a user would: each step waits until
// the window it names (by objectName) is the active modal one and then acts on it, inside that
// window's exec(). An action may open the next window (its click then returns only once that
// window has closed) and go on afterwards, as the user goes on in a window that is back on top.
// One step per opening of a window.
class ModalScript {
public:
    using Action = std::function<void(QWidget *)>;

    ModalScript &then(const QString &objectName, Action action)
    {
        m_steps.append({objectName, std::move(action)});
        return *this;
    }

    // Runs `trigger` (which opens the first window) with the script armed, and reports the
    // steps whose window never came.
    void run(const std::function<void()> &trigger)
    {
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [this] { step(); });
        // Only a script gone wrong waits this long: it closes what is open, so the test fails
        // instead of hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        watchdog.setInterval(30000);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ADD_FAILURE() << "a modal window stayed open: " << describe(QApplication::activeModalWidget());
            m_steps.clear();
            while (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                open->reject();
        });
        poll.start();
        watchdog.start();
        trigger();
        poll.stop();
        for (const Step &left : std::as_const(m_steps))
            ADD_FAILURE() << "never opened: " << left.window.toStdString();
        m_steps.clear();
    }

private:
    struct Step {
        QString window;
        Action action;
    };

    static std::string describe(QWidget *window)
    {
        return window ? window->objectName().toStdString() : std::string("none");
    }

    void step()
    {
        QWidget *active = QApplication::activeModalWidget();
        if (m_steps.isEmpty() || !active || !active->isVisible() || m_handled.contains(active))
            return;
        if (active->objectName() != m_steps.first().window)
            return;
        m_handled.append(active);
        // Acted on from a timer of its own, so this poll keeps running inside the windows the
        // action opens.
        QTimer::singleShot(0, active, [action = m_steps.takeFirst().action, window = QPointer<QWidget>(active)] {
            if (window)
                action(window);
        });
    }

    QList<Step> m_steps;
    QList<QPointer<QWidget>> m_handled;
};
