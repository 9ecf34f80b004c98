#include "DeploymentSettings.h"

#include "DxoError.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

#include <sys/stat.h>

namespace {
const QString kSource = QStringLiteral("KORBASE");

DxoError settingsError(const QString &path, const QString &what)
{
    return {ErrorNumber::FileError, kSource,
            QStringLiteral("The deployment settings file \"%1\" %2.").arg(path, what)};
}

QString required(const QSettings &file, const QString &path, const QString &key)
{
    const QVariant value = file.value(key);
    if (!value.isValid() || value.toString().isEmpty())
        throw settingsError(path, QStringLiteral("has no value %1").arg(key));
    return value.toString();
}

QString marker(const QSettings &file, const QString &path, const QString &key)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9A-F]{5}$"));
    const QString value = required(file, path, key);
    if (!shape.match(value).hasMatch())
        throw settingsError(path, QStringLiteral("has a value %1 that is not five characters of 0-9 and A-F").arg(key));
    return value;
}

// The file's version: a read of its modification time that needs no time zone (a QDateTime
// would look the local zone up at every query).
struct FileVersion {
    qint64 modifiedNs = -1;
    qint64 size = -1;
    bool operator==(const FileVersion &) const = default;
};

FileVersion versionOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, qint64(info.st_size)};
}

struct Cached {
    QString path;
    FileVersion version;
    std::optional<DeploymentSettings> settings;
};
}

DeploymentSettings DeploymentSettings::load(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw settingsError(path, QStringLiteral("is missing"));
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw settingsError(path, QStringLiteral("cannot be read"));
    DeploymentSettings settings;
    settings.m_workgroupUser = required(file, path, QStringLiteral("Database/WorkgroupUser"));
    settings.m_workgroupPassword = required(file, path, QStringLiteral("Database/WorkgroupPassword"));
    settings.m_serverUser = required(file, path, QStringLiteral("Database/ServerUser"));
    settings.m_serverPassword = required(file, path, QStringLiteral("Database/ServerPassword"));
    settings.m_marker1 = marker(file, path, QStringLiteral("CallerToken/Marker1"));
    settings.m_marker2 = marker(file, path, QStringLiteral("CallerToken/Marker2"));
    return settings;
}

DeploymentSettings DeploymentSettings::current()
{
    static QMutex mutex;
    static Cached cached;
    const QString path = ProgramFolder::filePath(fileName());
    const FileVersion version = versionOf(path);
    QMutexLocker lock(&mutex);
    if (!cached.settings || cached.path != path || cached.version != version) {
        cached.settings.reset();
        DeploymentSettings loaded = load(path);
        cached = {path, version, loaded};
    }
    return *cached.settings;
}
