/*
 * Starts this same test program again as a child that runs one disabled gtest case with extra
 * environment, and gathers what it writes. readAvailable drains both pipes into logs and cuts
 * standard output into complete lines. An unfinished tail is held back until its newline arrives.
 * waitForLine, kill, finishedCleanly and output each drain first, so lines and logs are current
 * when they answer. The destructor kills a child that is still running.
 */
#include "TestChild.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>

TestChild::TestChild(const QString &testName, const QMap<QString, QString> &environment)
{
    m_process.setProgram(QCoreApplication::applicationFilePath());
    // The role cases are disabled, so the filter alone would not run them; the second flag is
    // needed too.
    m_process.setArguments({QStringLiteral("--gtest_filter=") + testName,
                            QStringLiteral("--gtest_also_run_disabled_tests")});
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    // The child runs its one case whatever this run's sharding, and writes no report over ours.
    for (const char *name : {"GTEST_OUTPUT", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        childEnvironment.remove(QString::fromLatin1(name));
    // The extra variables go in after the removals and replace any inherited value of the same
    // name.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        childEnvironment.insert(it.key(), it.value());
    m_process.setProcessEnvironment(childEnvironment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

TestChild::~TestChild()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool TestChild::start()
{
    m_process.start();
    return m_process.waitForStarted(30000);
}

void TestChild::readAvailable()
{
    m_errors += m_process.readAllStandardError();
    const QByteArray data = m_process.readAllStandardOutput();
    m_log += data;
    m_partial += data;
    // Bytes after the last newline stay in m_partial until a later read completes the line.
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_partial.left(end)));
        m_partial.remove(0, end + 1);
    }
}

std::optional<QString> TestChild::waitForLine(const QString &prefix, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readAvailable();
        // Lines are taken as they are checked, so non-matching lines are gone for later calls too.
        while (!m_lines.isEmpty()) {
            const QString line = m_lines.takeFirst();
            if (line.startsWith(prefix))
                return line;
        }
        // Tested only after draining, so lines written just before the child ended are still
        // found.
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return std::nullopt;
        // Waits at least 1 ms, because a negative wait would make waitForReadyRead wait without
        // limit.
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

void TestChild::kill()
{
    m_process.kill();
    m_process.waitForFinished(30000);
    readAvailable();
}

bool TestChild::finishedCleanly(int timeoutMs)
{
    const bool ended = m_process.waitForFinished(timeoutMs);
    readAvailable();
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

std::string TestChild::output()
{
    readAvailable();
    return (m_log + m_errors).toStdString();
}
