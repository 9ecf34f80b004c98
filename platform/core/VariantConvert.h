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

// Dates are kept as ISO "YYYY-MM-DD" texts; a time part after the date is ignored.
QDate toDate(const QVariant &value);
QString toIsoText(const QDate &date);

// Shortest text that reads back as the same single-precision number, in the C locale ("2.6", "7").
QString floatToText(float value);

// Upper-case hexadecimal of a whole number; 16-bit values below zero as four digits of
// two's complement (-1 -> "FFFF"), 32-bit values as eight.
QString hex16(qint16 value);
QString hex32(qint32 value);

}
