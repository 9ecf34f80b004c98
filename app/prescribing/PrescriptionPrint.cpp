#include "PrescriptionPrint.h"

#include "Forms.h"
#include "hdnBrowserForm.h"

namespace PrescriptionPrint {

namespace {
Job &installed()
{
    static Job job;
    return job;
}
}

bool print(qint16 drugID, const QString &genName)
{
    if (installed())
        return installed()(drugID, genName);
    // The print window's stand-in only notes the request: nothing was printed.
    Forms::get<hdnBrowserForm>()->recordCall(
        QStringLiteral("PrintPrescription(%1, %2)").arg(drugID).arg(genName));
    return false;
}

Scope::Scope(Job job)
    : m_override(installed(), std::move(job))
{
}

}
