#pragma once

#include <QString>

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

    // The settings of the current program folder's file, read again only when the file
    // (or the program folder) has changed since the last call.
    static DeploymentSettings current();
    static DeploymentSettings load(const QString &path);

    const QString &workgroupUser() const { return m_workgroupUser; }
    const QString &workgroupPassword() const { return m_workgroupPassword; }
    const QString &serverUser() const { return m_serverUser; }
    const QString &serverPassword() const { return m_serverPassword; }
    const QString &tokenMarker1() const { return m_marker1; }
    const QString &tokenMarker2() const { return m_marker2; }

private:
    QString m_workgroupUser;
    QString m_workgroupPassword;
    QString m_serverUser;
    QString m_serverPassword;
    QString m_marker1;
    QString m_marker2;
};
