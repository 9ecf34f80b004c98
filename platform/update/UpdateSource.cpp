#include "UpdateSource.h"

#include "ProgramFolder.h"

#include <QDir>

UpdateSource UpdateSource::fromAddress(const QString &address)
{
    UpdateSource source;
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        source.m_default = true;
        source.m_folder = QDir::cleanPath(ProgramFolder::filePath(defaultFolderName()));
        return source;
    }
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        source.m_network = true;
        source.m_url = QUrl(text, QUrl::StrictMode);
        source.m_url.setFragment(QString());
        if (!source.m_url.isValid() || source.m_url.host().isEmpty())
            source.m_problem = QStringLiteral("The update source address is not a valid http or https address.");
        return source;
    }
    QString folder = text;
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        folder = QUrl(text).toLocalFile();
    if (folder.isEmpty()) {
        source.m_problem = QStringLiteral("The update source address is not a valid folder.");
        return source;
    }
    source.m_folder = QDir::cleanPath(QDir(ProgramFolder::path()).absoluteFilePath(folder));
    return source;
}

QString UpdateSource::display() const
{
    if (!m_network)
        return QDir::toNativeSeparators(m_folder);
    return m_url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QUrl UpdateSource::fileUrl(const QString &fileName) const
{
    QUrl url = m_url;
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + fileName, QUrl::DecodedMode);
    return url;
}

QString UpdateSource::filePath(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}
