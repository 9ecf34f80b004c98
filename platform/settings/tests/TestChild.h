#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// A child process of this test program that plays one role: it runs a single disabled test
// case with some extra environment, and reports back in lines on its standard output.
class TestChild {
public:
    TestChild(const QString &testName, const QMap<QString, QString> &environment);
    ~TestChild(); // a child still running is killed
    TestChild(const TestChild &) = delete;
    TestChild &operator=(const TestChild &) = delete;

    bool start();
    // The next line that starts with `prefix`, waiting up to `timeoutMs`; nothing when the child
    // ends or the time runs out first. Earlier lines are passed over.
    std::optional<QString> waitForLine(const QString &prefix, int timeoutMs = 60000);
    // Kills it at once (SIGKILL) and waits for its end.
    void kill();
    // Waits for its end; true when it ended by itself with exit code 0.
    bool finishedCleanly(int timeoutMs = 120000);
    // Everything it wrote so far, for a failure message.
    std::string output();

private:
    void readAvailable();

    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
    QByteArray m_log;
    QByteArray m_errors;
};
