#pragma once

#include "AnimalGroupedHtml.h"

#include <QString>

// The fragments of the dosage page (DosageInfo.htm), as exact texts: the dosage rows grouped
// by animal size in the fonts of the monograph's dosage section. The generic name and the
// dosage texts come from the drug database and go in as they stand.
namespace DosagePageFragments {

// Before each dosage text.
inline const QString DosageFont = QStringLiteral("<font color=\"green\" size=\"2\" face=\"Arial,Verdana\">");

GroupedHtmlOpenings openings();
// txtGenericName: the name and "<br>".
QString genericName(const QString &drugName);
// txtDosages: the grouped rows and "<br>" (only "<br>" for a drug without dosages).
QString dosages(const QList<AnimalTextRow> &rows);

}
