#pragma once

#include "MessageService.h"
#include "RegistryComponent.h"
#include "Settings.h"
#include "SettingsSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace StartupTest {

inline RegistryKey openKey(const QString &path)
{
    return RegistryComponent::shared().KeyFromPath(path);
}

// Creates "<hive>\SOFTWARE\QEL\DXO" and its Practice_Settings, empty.
inline RegistryKey makeSettingsKey(const QString &hive)
{
    openKey(QStringLiteral("\\") + hive + QStringLiteral("\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO\\Practice_Settings"));
    return openKey(QStringLiteral("\\") + hive + QStringLiteral("\\SOFTWARE\\QEL\\DXO"));
}

// A user key as the first start leaves it.
inline RegistryKey freshUserKey()
{
    SettingsSetup().PrepareSettingsKey();
    return Settings::OpenSettingsKey();
}

inline QString userText(const QString &name)
{
    return Settings::OpenSettingsKey().Values().Item(name).Value().toString();
}

inline QString practiceText(const QString &name)
{
    return Settings::OpenSettingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values().Item(name).Value().toString();
}

inline void press(QWidget *target, int key, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// Shows the window and waits until it is the active one, so focus moves like a user's.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (QApplication::activeWindow() != window && timer.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return QApplication::activeWindow() == window;
}

// Runs `action` once the modal loop of the next exec() has started.
inline void whenModal(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

// Records each box together with whether a watched window was still visible at that moment.
class WatchingMessageService : public MessageService {
public:
    struct Box {
        QString prompt;
        int style;
        QString title;
        bool watchedVisible;
    };

    explicit WatchingMessageService(QWidget *watched = nullptr) : m_watched(watched), m_installed(this) {}

    void watch(QWidget *watched) { m_watched = watched; }
    void answerNext(int answer) { m_answers.append(answer); }
    const QList<Box> &boxes() const { return m_boxes; }

    int show(const QString &prompt, int style, const QString &title, QWidget *) override
    {
        m_boxes.append({prompt, style, title, m_watched && m_watched->isVisible()});
        return m_answers.isEmpty() ? MsgResult::OK : m_answers.takeFirst();
    }

private:
    QPointer<QWidget> m_watched;
    QList<Box> m_boxes;
    QList<int> m_answers;
    MessageService::Scope m_installed;
};

}
