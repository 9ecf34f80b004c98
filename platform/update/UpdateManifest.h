#pragma once

#include <QByteArray>
#include <QString>

// The manifest of an update source, a small JSON object:
//   {"version": "1.1", "build": 2, "file": "QEL-1.1-2.mde", "size": 1048576,
//    "sha256": "<64 hexadecimal digits>"}
// It describes the one drug database the source offers. Nothing in it is trusted beyond
// what parse() checks: the file name only ever names a file inside the source.
class UpdateManifest {
public:
    // More than this is not a manifest; reading stops there.
    static constexpr qint64 MaximumBytes = 64 * 1024;

    // Raises UpdateErrors::badManifest saying which field is wrong.
    static UpdateManifest parse(const QByteArray &json);

    // A name without any folder part: not empty, not ".", no "/", "\", ":" or "..", no
    // control characters.
    static bool isPlainFileName(const QString &name);

    QString versionText() const { return m_versionText; }
    double version() const { return m_version; }
    qint16 build() const { return m_build; }
    QString fileName() const { return m_fileName; }
    qint64 size() const { return m_size; }
    // The SHA-256 digest, 32 bytes.
    QByteArray sha256() const { return m_sha256; }

    // Newer means a higher version, or the same version with a higher build.
    bool isNewerThan(double version, qint16 build) const { return isNewer(m_version, m_build, version, build); }
    static bool isNewer(double version, qint16 build, double thanVersion, qint16 thanBuild);

private:
    QString m_versionText;
    double m_version = 0;
    qint16 m_build = 0;
    QString m_fileName;
    qint64 m_size = 0;
    QByteArray m_sha256;
};
