/*
 * Builds the update errors, all with the same source text, and tells source or network trouble
 * apart from a bad handle.
 */
#include "UpdateErrors.h"

namespace UpdateErrors {
namespace {
const QString kSource = QStringLiteral("DXO Update");
}

DxoError sourceUnreachable(const QString &description) { return DxoError(SourceUnreachable, kSource, description); }
DxoError badManifest(const QString &description) { return DxoError(BadManifest, kSource, description); }
DxoError noAnswer(const QString &description) { return DxoError(NoAnswer, kSource, description); }

DxoError badHandle(qint16 handle)
{
    return DxoError(BadHandle, kSource,
                    QStringLiteral("No finished update operation has the handle %1.").arg(handle));
}

// BadHandle is the one code of the four left out.
bool isSourceProblem(const DxoError &error)
{
    return error.number() == SourceUnreachable || error.number() == BadManifest || error.number() == NoAnswer;
}

}
