/*
 * Gives a benchmark its own temporary program folder and settings folder. prepare sets the
 * offscreen platform, hands the arguments to the benchmark library and points DXO_HOME and
 * DXO_SETTINGS_DIR at the two folders. The other calls then copy files into, and point settings
 * at, that home folder.
 */
#include "BenchProgramFolder.h"

#include "DeploymentSettings.h"
#include "DxoSettingsKey.h"
#include "RegistryComponent.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <stdexcept>

bool BenchProgramFolder::prepare(int &argc, char **argv)
{
    // A platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    // isValid is false when a temporary folder could not be created.
    if (!m_home.isValid() || !m_settings.isValid())
        return false;
    qputenv("DXO_HOME", QFile::encodeName(m_home.path()));
    qputenv("DXO_SETTINGS_DIR", QFile::encodeName(m_settings.path()));
    return true;
}

QString BenchProgramFolder::filePath(const QString &name) const
{
    return QDir(m_home.path()).filePath(name);
}

void BenchProgramFolder::copyDeploymentSettings() const
{
    const QString settings = DeploymentSettings::fileName();
    if (!QFile::copy(QStringLiteral(DXO_BENCH_PROGRAM_DIR "/") + settings, filePath(settings)))
        throw std::runtime_error("cannot copy the deployment settings");
}

void BenchProgramFolder::useFolderClientDatabase()
{
    // The parent key path is added first, then the empty ClientsDBLocation value under the user's
    // settings key.
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(
        QStringLiteral("QEL\\DXO"));
    RegistryComponent::shared().KeyFromPath(DxoSettingsKey::userPath()).Values().Add(
        QStringLiteral("ClientsDBLocation"), QString());
}
