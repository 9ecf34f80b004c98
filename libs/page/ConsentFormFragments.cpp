/*
 * Maps each ConsentForm to its template file, its title and whether it is filled. The two drugName
 * functions give the generic name in its two places on a form, the first wrapped in the
 * drug-colour font, the second unchanged.
 */
#include "ConsentFormFragments.h"

QString ConsentFormFragments::templateFile(ConsentForm form)
{
    switch (form) {
    case ConsentForm::Anesthesia:
        return QStringLiteral("prnACF.htm");
    case ConsentForm::OffLabel:
        return QStringLiteral("prnOCF.htm");
    case ConsentForm::Proheart:
        return QStringLiteral("prnPCF.htm");
    }
    return {};
}

bool ConsentFormFragments::isFilled(ConsentForm form)
{
    // Only the Proheart form is printed as it stands.
    return form != ConsentForm::Proheart;
}

QString ConsentFormFragments::title(ConsentForm form)
{
    switch (form) {
    case ConsentForm::Anesthesia:
        return QStringLiteral("AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES");
    case ConsentForm::OffLabel:
        return QStringLiteral("AUTHORIZATION FOR OFF LABEL DRUG USE");
    // The Proheart form is not filled, so it falls through to the empty title.
    case ConsentForm::Proheart:
        break;
    }
    return {};
}

QString ConsentFormFragments::drugName(const QString &genericName)
{
    return QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>") + genericName
        + QStringLiteral("</b></font>");
}

QString ConsentFormFragments::drugName2(const QString &genericName)
{
    return genericName;
}
