#pragma once

#include <QString>

// The service's log: one timestamped line per event, appended to the file the caller names.
// Without a file nothing is written; a log that cannot be written never stops an update.
// Lines name sources only as UpdateSource::display() gives them.
class UpdateLog {
public:
    void setPath(const QString &path) { m_path = path; }
    QString path() const { return m_path; }
    void write(const QString &line) const;

private:
    QString m_path;
};
