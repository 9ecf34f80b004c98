#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// What the prescription writer's boxes hold when a prescription is printed or saved.
struct PrescriptionFields {
    QString drugName;
    QString giveAmount;
    QString giveUnit;
    QString timesAmount;
    QString timesUnit;
    QString forAmount;
    QString forUnit;
    QDate startDate;
};

// The sentence that tells the owner what was prescribed and how to give it: an HTML fragment
// in the timed, "Once" or "As Needed" form (chosen by the frequency unit exactly as written).
// Amounts and units are written in lower case, the drug name as it stands, the start date in
// the short date form. Every field is HTML-escaped, so "<with food>" and "1 & 1/2" read as
// typed; the printed and the stored sentence are this one text.
QString BuildPrescriptionText(const PrescriptionFields &fields, const QLocale &locale = QLocale());
