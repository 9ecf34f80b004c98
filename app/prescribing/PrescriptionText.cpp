/*
 * Builds the owner's prescription sentence as HTML. It repeats the drug name three times and then
 * adds the dosing clause in one of three forms. The form is picked only by the frequency unit's
 * exact text. Every inserted field is HTML-escaped.
 */
#include "PrescriptionText.h"

#include "ShortDate.h"

namespace {
QString escaped(const QString &text) { return text.toHtmlEscaped(); }
// The text is lower-cased before it is escaped, so an entity that escaping adds is never changed.
QString lowered(const QString &text) { return text.toLower().toHtmlEscaped(); }
}

QString BuildPrescriptionText(const PrescriptionFields &fields, const QLocale &locale)
{
    const QString drug = escaped(fields.drugName);
    const QString startDate = escaped(ShortDate::format(fields.startDate, locale));
    QString text = QStringLiteral("Your animal has been prescribed <i>") + drug + QStringLiteral("</i>.  ")
                   + QStringLiteral("Please read the information below to make sure you fully understand the purpose ")
                   + QStringLiteral("and proper use of <i>") + drug
                   + QStringLiteral("</i>.  Your Veterinarian has requested that ")
                   + QStringLiteral("you give the prescription (<i>") + drug
                   + QStringLiteral("</i>) to your animal as follows:<br>&nbsp;<br>")
                   + QStringLiteral("<font face=\"Arial\" color=\"#003366\">Please give ") + lowered(fields.giveAmount)
                   + QLatin1Char(' ') + lowered(fields.giveUnit);
    const QString duration = lowered(fields.forAmount) + QLatin1Char(' ') + lowered(fields.forUnit);
    // The "Once" form leaves out the times amount. For example, give "2", "Tablets", for "14",
    // "Days" gives "Please give 2 tablets; repeat in 14 days (prescription date: …)".
    if (fields.timesUnit == QLatin1String("Once")) {
        text += QStringLiteral("; repeat in ") + duration + QStringLiteral(" (prescription date: ") + startDate
                + QStringLiteral(")</font>.<br>&nbsp;");
    } else if (fields.timesUnit == QLatin1String("As Needed")) {
        text += QLatin1Char(' ') + lowered(fields.timesUnit) + QStringLiteral(" for ") + duration
                + QStringLiteral(" starting on ") + startDate + QStringLiteral("</font>.<br>&nbsp;");
    } else {
        // With give "1" "Tablets", every "8" "Hour", for "7" "Days" the clause reads "Please give
        // 1 tablets every 8 hour for 7 days starting on …"; units are written as typed, so nothing
        // is made singular or plural.
        text += QStringLiteral(" every ") + lowered(fields.timesAmount) + QLatin1Char(' ') + lowered(fields.timesUnit)
                + QStringLiteral(" for ") + duration + QStringLiteral(" starting on ") + startDate
                + QStringLiteral("</font>.<br>&nbsp;");
    }
    return text;
}
