#pragma once

#include <QString>

#include <memory>

// Settings of the deployment, the same for every deliverable: the drug database's
// workgroup credentials, the server database's credentials and the two markers of the
// caller token. They live in the file "dxo-deployment.ini" of the program folder, never
// in code; the build puts the default file there. A missing file, a missing value or a
// marker that is not five characters of 0-9 and A-F is an error naming the file and the
// value (never a value's content).
//
//   [Database]  WorkgroupUser, WorkgroupPassword, ServerUser, ServerPassword
//   [CallerToken]  Marker1, Marker2
class DeploymentSettings {
public:
    static QString fileName() { return QStringLiteral("dxo-deployment.ini"); }

    // The settings of the current program folder's file. Every query asks for them, so the
    // file is looked at again at most once in RecheckAfterMs (by TickClock), and read again
    // when it has changed; another program folder's file is read at once.
    static DeploymentSettings current();
    static constexpr quint32 RecheckAfterMs = 1000;
    static DeploymentSettings load(const QString &path);

    const QString &workgroupUser() const { return m_values->workgroupUser; }
    const QString &workgroupPassword() const { return m_values->workgroupPassword; }
    const QString &serverUser() const { return m_values->serverUser; }
    const QString &serverPassword() const { return m_values->serverPassword; }
    const QString &tokenMarker1() const { return m_values->marker1; }
    const QString &tokenMarker2() const { return m_values->marker2; }

private:
    struct Values {
        QString workgroupUser;
        QString workgroupPassword;
        QString serverUser;
        QString serverPassword;
        QString marker1;
        QString marker2;
    };
    // Shared by every copy: a copy for each query costs one count.
    std::shared_ptr<const Values> m_values;
};
