#include "DeploymentSettings.h"

#include "DxoError.h"
#include "ProgramFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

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

struct Cached {
    QString path;
    QDateTime modified;
    qint64 size = -1;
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
    const QFileInfo info(path);
    QMutexLocker lock(&mutex);
    if (!cached.settings || cached.path != path || cached.modified != info.lastModified()
        || cached.size != info.size()) {
        cached.settings.reset();
        DeploymentSettings loaded = load(path);
        cached = {path, info.lastModified(), info.size(), loaded};
    }
    return *cached.settings;
}
