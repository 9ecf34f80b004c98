#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Conversions of loosely typed values (database fields, settings, control texts) with the
// rules the data libraries rely on: Null is an error, not zero; fractions round half to even;
// numbers out of range overflow instead of wrapping.
namespace VariantConvert {

bool isNull(const QVariant &value);

qint16 toInt16(const QVariant &value);
qint32 toInt32(const QVariant &value);
double toDouble(const QVariant &value);
QString toText(const QVariant &value);
// Null becomes the empty text, for display.
QString toTextOrEmpty(const QVariant &value);
bool toBool(const QVariant &value);

// Dates are kept as ISO "YYYY-MM-DD" texts. A date with a time of day ("2021-12-02 13:45:00",
// "2021-12-02T13:45:00.250", with or without a zone) counts as its calendar day as written.
QDate toDate(const QVariant &value);
// The same reading of a text; anything else (an empty text included) gives a null date.
QDate dateOfIsoText(const QString &text);
QString toIsoText(const QDate &date);

// Shortest text that reads back as the same single-precision number, in the C locale ("2.6", "7").
QString floatToText(float value);

// Upper-case hexadecimal of a whole number; 16-bit values below zero as four digits of
// two's complement (-1 -> "FFFF"), 32-bit values as eight.
QString hex16(qint16 value);
QString hex32(qint32 value);

}
