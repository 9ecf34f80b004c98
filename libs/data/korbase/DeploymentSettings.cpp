/*
 * Reads the deployment INI file and keeps one copy per thread. load requires the file, the four
 * credentials and two hex markers, and otherwise throws a file error naming the path and key.
 * current serves the copy within RecheckAfterMs of the last look. After that it compares the
 * file's stamp and reloads only when the stamp or the program folder changed.
 */
#include "DeploymentSettings.h"

#include "DxoError.h"
#include "FileStamp.h"
#include "ProgramFolder.h"
#include "TickClock.h"

#include <QDir>
#include <QFileInfo>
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
    // An absent key and an empty value are refused alike.
    if (!value.isValid() || value.toString().isEmpty())
        throw settingsError(path, QStringLiteral("has no value %1").arg(key));
    return value.toString();
}

QString marker(const QSettings &file, const QString &path, const QString &key)
{
    // Anchored and case-sensitive: exactly five characters of 0-9 and A-F, so "abcde" or a
    // six-character value fails.
    static const QRegularExpression shape(QStringLiteral("^[0-9A-F]{5}$"));
    const QString value = required(file, path, key);
    if (!shape.match(value).hasMatch())
        throw settingsError(path, QStringLiteral("has a value %1 that is not five characters of 0-9 and A-F").arg(key));
    return value;
}

// One thread's record of its last read: the folder and file stamp it came from and when it last
// looked.
struct Cached {
    QString folder;
    std::optional<FileStamp> version;
    quint32 lookedAt = 0; // TickClock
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
    settings.m_values = std::make_shared<const Values>(
        Values{required(file, path, QStringLiteral("Database/WorkgroupUser")),
               required(file, path, QStringLiteral("Database/WorkgroupPassword")),
               required(file, path, QStringLiteral("Database/ServerUser")),
               required(file, path, QStringLiteral("Database/ServerPassword")),
               marker(file, path, QStringLiteral("CallerToken/Marker1")),
               marker(file, path, QStringLiteral("CallerToken/Marker2"))});
    return settings;
}

DeploymentSettings DeploymentSettings::current()
{
    // Each thread keeps its own: no lock on the way of every query.
    thread_local Cached cached;
    const QString folder = ProgramFolder::path();
    const quint32 now = TickClock::tickCount();
    if (cached.settings && cached.folder == folder && TickClock::elapsed(cached.lookedAt, now) < RecheckAfterMs)
        return *cached.settings;
    const QString path = QDir(folder).filePath(fileName());
    const std::optional<FileStamp> version = FileStamp::of(path);
    if (!cached.settings || cached.folder != folder || cached.version != version) {
        // Resetting first means a throwing load leaves nothing cached, so the next call tries the
        // file again instead of serving stale values.
        cached.settings.reset();
        const DeploymentSettings loaded = load(path);
        cached.folder = folder;
        cached.version = version;
        cached.settings = loaded;
    }
    // Updating the time even when nothing changed starts a new recheck window.
    cached.lookedAt = now;
    return *cached.settings;
}
