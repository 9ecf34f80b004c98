#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The one form in which dates are shown and printed: the locale's short date with the year
// written in full ("3/4/2026" in the United States, "04.03.2026" in Germany), so a printed
// prescription never leaves its century to be guessed.
namespace ShortDate {

// The locale's short date pattern with every two-digit year made four digits.
QString pattern(const QLocale &locale = QLocale());

QString format(const QDate &date, const QLocale &locale = QLocale());

}
