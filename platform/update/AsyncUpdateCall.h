#pragma once

#include <QObject>

// One long operation of the update service, driven by Qt events on the caller's thread.
// It is complete once its result is known; destroying it stops any work still running.
class AsyncUpdateCall : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    bool isComplete() const { return m_complete; }

protected:
    void complete() { m_complete = true; }

private:
    bool m_complete = false;
};
