/*
 * Appends one line with a local-time stamp per call, opening and closing the file each time. An
 * empty path or a file that will not open writes nothing and reports nothing.
 */
#include "UpdateLog.h"

#include <QDateTime>
#include <QFile>

void UpdateLog::write(const QString &line) const
{
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString stamped = QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral("  ") + line
                            + QLatin1Char('\n');
    file.write(stamped.toUtf8());
}
