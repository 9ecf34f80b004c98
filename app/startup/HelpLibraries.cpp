/*
 * Finds the two libraries in the program folder under file names set by the build, and reads each
 * one's version by memory-mapping the file and scanning for the marker. versionAt accepts only
 * digits and dots, ended by a NUL, that come back unchanged from QVersionNumber. isAtLeast
 * compares versions part by part with QVersionNumber.
 */
#include "HelpLibraries.h"

#include "ProgramFolder.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QVersionNumber>

namespace {

// The build writes it into every library (dxo_add_library).
constexpr char kRecordMarker[] = "@(#)DXO version ";
// A version is short; a longer run after the marker is not one.
constexpr int kMaxVersionLength = 32;

QString versionAt(const uchar *data, qint64 size, qint64 start)
{
    QString version;
    // The bound lets positions start to start+32 be read, so the NUL must come within that span
    // and a version has at most 32 characters.
    for (qint64 i = start; i < size && i - start <= kMaxVersionLength; ++i) {
        const char c = char(data[i]);
        // The round trip rejects malformed runs: "2.9.5" survives, but "02.1" prints back as "2.1"
        // and "1." as "1", so both give an empty result.
        if (c == '\0')
            return QVersionNumber::fromString(version).toString() == version ? version : QString();
        if (!(c == '.' || (c >= '0' && c <= '9')))
            return {};
        version += QLatin1Char(c);
    }
    // A run that reaches the length limit or the end of the file without a NUL is no version.
    return {};
}

}

namespace HelpLibraries {

QString helpLibraryFileName() { return QStringLiteral(DXO_HELP_LIBRARY); }
QString viewLibraryFileName() { return QStringLiteral(DXO_VIEW_LIBRARY); }
QString helpLibraryPath() { return ProgramFolder::filePath(helpLibraryFileName()); }
QString viewLibraryPath() { return ProgramFolder::filePath(viewLibraryFileName()); }

QString versionOf(const QString &filePath)
{
    QFile file(filePath);
    // An empty file is refused before mapping, since there is nothing to map.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return {};
    const qint64 size = file.size();
    uchar *data = file.map(0, size);
    if (!data)
        return {};
    // The first record that holds a version: a reader of records (this one) carries the bare
    // marker too.
    const QByteArrayMatcher marker(kRecordMarker, qsizetype(sizeof kRecordMarker - 1));
    QString version;
    for (qsizetype at = marker.indexIn(reinterpret_cast<const char *>(data), size);
         at >= 0 && version.isEmpty();
         at = marker.indexIn(reinterpret_cast<const char *>(data), size, at + 1))
        version = versionAt(data, size, at + marker.pattern().size());
    file.unmap(data);
    return version;
}

QString programVersion() { return QStringLiteral(DXO_VERSION); }

bool isAtLeast(const QString &version, const QString &minimum)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    // An empty or unparsable version is null and never passes. For example, "2.10.0" against
    // "2.9.5" compares 10 with 9 in the second part and passes.
    return !number.isNull() && number >= QVersionNumber::fromString(minimum);
}

}
