/*
 * Checks whether a PDF file written by a print is whole, and if not, says why. incomplete runs the
 * cheap checks first: the path exists, is a regular file and opens for reading. Then isComplete
 * reads the file's tail for the startxref offset and seeks there to find "xref". Only when that
 * last check fails does likelyCause ask whether the disk is full.
 */
#include "PdfFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

// Only the last 1024 bytes are searched for the trailer; a smaller file is read whole.
constexpr qint64 TrailerBytes = 1024;

// The offset that the file's last "startxref" names, when the file ends as a PDF does.
std::optional<qint64> crossReferenceOffset(const QByteArray &tail)
{
    // The pattern is anchored at the end and allows only whitespace after "%%EOF", so a file cut
    // anywhere inside the trailer fails.
    static const QRegularExpression trailer(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 offset = match.captured(1).toLongLong(&ok);
    return ok ? std::optional<qint64>(offset) : std::nullopt;
}

bool isComplete(QFile &file)
{
    const qint64 size = file.size();
    // A 5000-byte file is read from offset 3976, a 500-byte file from 0; an empty file fails at
    // once.
    if (size == 0 || !file.seek(qMax<qint64>(0, size - TrailerBytes)))
        return false;
    const std::optional<qint64> offset = crossReferenceOffset(file.read(TrailerBytes));
    // An offset at or past the end of the file cannot point at the table, so it is rejected before
    // the seek.
    if (!offset || *offset >= size || !file.seek(*offset))
        return false;
    return file.read(4) == "xref";
}

// A short file is most often a full disk: say so when it is.
QString likelyCause(const QString &path)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    // Storage that cannot be queried falls through to the general cause, as does any disk with
    // space left.
    if (storage.isValid() && storage.bytesAvailable() == 0)
        return QStringLiteral("the disk is full");
    return QStringLiteral("writing to it failed");
}

}

namespace PdfFileCheck {

std::optional<QString> incomplete(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The PDF file \"%1\" was not written.").arg(path);
    if (!info.isFile())
        return QStringLiteral("\"%1\" is not a file that a PDF document can be written to.").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The PDF file \"%1\" cannot be read back: %2").arg(path, file.errorString());
    if (!isComplete(file))
        return QStringLiteral("The PDF file \"%1\" was not written completely (%2 bytes): %3.")
            .arg(path)
            .arg(file.size())
            .arg(likelyCause(path));
    return std::nullopt;
}

}
