/*
 * Gives each test its own program and settings folders. The constructor records whether DXO_HOME
 * and DXO_SETTINGS_DIR were set and saves their values, then points them at two temporary folders.
 * The destructor puts each old value back or unsets the variable. copyFromBuiltProgram fills the
 * program folder from the folder named by DXO_PROGRAM_DIR.
 */
#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

// The old values are read in the initializer list, before the body changes them; the flags tell an
// unset variable apart from one set to an empty value.
ScopedTestEnvironment::ScopedTestEnvironment()
    : m_oldHome(qgetenv("DXO_HOME")), m_oldSettings(qgetenv("DXO_SETTINGS_DIR")),
      m_hadHome(qEnvironmentVariableIsSet("DXO_HOME")),
      m_hadSettings(qEnvironmentVariableIsSet("DXO_SETTINGS_DIR"))
{
    if (!m_home.isValid() || !m_settings.isValid())
        throw std::runtime_error("cannot create temporary folders");
    qputenv("DXO_HOME", QFile::encodeName(m_home.path()));
    qputenv("DXO_SETTINGS_DIR", QFile::encodeName(m_settings.path()));
}

ScopedTestEnvironment::~ScopedTestEnvironment()
{
    if (m_hadHome)
        qputenv("DXO_HOME", m_oldHome);
    else
        qunsetenv("DXO_HOME");
    if (m_hadSettings)
        qputenv("DXO_SETTINGS_DIR", m_oldSettings);
    else
        qunsetenv("DXO_SETTINGS_DIR");
}

QString ScopedTestEnvironment::programDir() const { return m_home.path(); }
QString ScopedTestEnvironment::settingsDir() const { return m_settings.path(); }

void ScopedTestEnvironment::copyFromBuiltProgram(const QString &fileName) const
{
    const QString from = QDir(builtProgramDir()).filePath(fileName);
    const QString to = QDir(programDir()).filePath(fileName);
    QDir().mkpath(QFileInfo(to).absolutePath());
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier call is
    // removed first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error(("cannot copy " + from + " to " + to).toStdString());
    // The copy is made writable by its owner, whatever the source's permissions were.
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString ScopedTestEnvironment::sourceDir() { return qEnvironmentVariable("DXO_SOURCE_DIR"); }
QString ScopedTestEnvironment::builtProgramDir() { return qEnvironmentVariable("DXO_PROGRAM_DIR"); }
