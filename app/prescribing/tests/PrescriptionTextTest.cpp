/*
 * Checks the HTML sentence that BuildPrescriptionText makes from PrescriptionFields and a locale.
 * Each expected text is the shared kHead, which names the drug three times in italics, followed by
 * a tail whose form the frequency unit chooses. fields() varies only the dose and the frequency;
 * the drug, the unit Tablets, the 10 Days duration and the 4 March 2026 start stay fixed.
 */
#include "PrescriptionText.h"

#include <gtest/gtest.h>

namespace {

const QString kHead = QStringLiteral(
    "Your animal has been prescribed <i>Carprofen</i>.  Please read the information below to make sure you fully "
    "understand the purpose and proper use of <i>Carprofen</i>.  Your Veterinarian has requested that you give the "
    "prescription (<i>Carprofen</i>) to your animal as follows:<br>&nbsp;<br><font face=\"Arial\" "
    "color=\"#003366\">Please give ");

PrescriptionFields fields(const QString &giveAmount, const QString &timesAmount, const QString &timesUnit)
{
    return {QStringLiteral("Carprofen"), giveAmount, QStringLiteral("Tablets"), timesAmount, timesUnit,
            QStringLiteral("10"), QStringLiteral("Days"), QDate(2026, 3, 4)};
}

// Only "Once" and "As Needed", exactly as written, choose the repeat form and the as-needed form.
// Any other unit, "once" and "Once " included, gives the timed form with the unit in lower case
// between blanks, and typed text is HTML-escaped.
TEST(PrescriptionText, ThreeFormsChosenByTheFrequencyUnitAsWritten)
{
    const QLocale us(QStringLiteral("en_US"));
    const struct {
        const char *what;
        PrescriptionFields fields;
        QString tail;
    } cases[] = {
        {"timed", fields("1", "12", "Hours"),
         "1 tablets every 12 hours for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
        {"once", fields("2", "3", "Once"), "2 tablets; repeat in 10 days (prescription date: 3/4/2026)</font>.<br>&nbsp;"},
        {"as needed", fields("1", "3", "As Needed"),
         "1 tablets as needed for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
        // Only the exact unit names choose the other forms.
        {"once in lower case", fields("1", "3", "once"), "1 tablets every 3 once for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
        {"Once with a blank", fields("1", "3", "Once "), "1 tablets every 3 once  for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
        {"empty unit", fields("1", "3", ""), "1 tablets every 3  for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
        // An empty amount leaves its place empty between its blanks.
        {"empty amount", fields("", "12", "Hours"), " tablets every 12 hours for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
        // Typed text prints as typed.
        {"markup typed", fields("1 & 1/2", "12", "Hours <with food>"),
         "1 &amp; 1/2 tablets every 12 hours &lt;with food&gt; for 10 days starting on 3/4/2026</font>.<br>&nbsp;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildPrescriptionText(c.fields, us), kHead + c.tail);
    }
}

// The drug name keeps its case, unlike the units, and is escaped in all three places it appears;
// under de_DE the start date prints as 04.03.2026.
TEST(PrescriptionText, TheDrugNameKeepsItsCaseAndIsEscapedWhereverItStands)
{
    PrescriptionFields typed = fields("1", "12", "Hours");
    typed.drugName = QStringLiteral("Amoxicillin & Clavulanate <K>");
    const QString text = BuildPrescriptionText(typed, QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(text.count(QStringLiteral("<i>Amoxicillin &amp; Clavulanate &lt;K&gt;</i>")), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("<K>")));
    // The start date follows the locale's short form with the year in full.
    EXPECT_TRUE(BuildPrescriptionText(typed, QLocale(QStringLiteral("de_DE"))).contains(QStringLiteral("starting on 04.03.2026</font>")));
}

}
