/*
 * Turns loosely typed QVariant values into numbers, text, booleans and dates, and throws the
 * Errors values tagged with kSource rather than guessing. numberOf is the common numeric path: it
 * rejects Null, maps a boolean to -1 or 0, reads text in the C locale and refuses text that is not
 * a finite number. roundedInteger builds the 16- and 32-bit conversions on top of it. It keeps
 * integer inputs exact, rounds other values to the nearest even whole number and then checks the
 * range. Date texts go through dateOfIsoText, which accepts a bare ISO date or one followed by a
 * whole time of day.
 */
#include "VariantConvert.h"

#include "DxoError.h"

#include <QDateTime>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace VariantConvert {
namespace {
const QString kSource = QStringLiteral("DXO");

double numberOf(const QVariant &value)
{
    if (isNull(value))
        throw Errors::invalidUseOfNull(kSource);
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True becomes -1 (all bits set) and false becomes 0, so toInt16(true) gives -1.
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        // The C locale keeps the reading independent of the user's decimal separator: " 42 "
        // trimmed reads as 42 and "3.5" as 3.5, while "abc" and the empty text fail.
        const double number = QLocale::c().toDouble(text, &ok);
        // A parsed infinity or NaN is refused as well, so only finite numbers leave this branch.
        if (!ok || !std::isfinite(number))
            throw Errors::typeMismatch(kSource);
        return number;
    }
    default: {
        bool ok = false;
        // Other types use QVariant's own conversion, and a type it cannot turn into a number is a
        // mismatch.
        const double number = value.toDouble(&ok);
        if (!ok)
            throw Errors::typeMismatch(kSource);
        return number;
    }
    }
}

template <typename Int>
Int roundedInteger(const QVariant &value)
{
    // Whole numbers that arrive as integers keep their exact value.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::Short) {
        // Integer inputs are read as 64-bit so the range check compares exact values: 32768 is
        // above qint16's 32767 and overflows, and -32769 underflows the same way.
        const qint64 whole = value.toLongLong();
        if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max())
            throw Errors::overflow(kSource);
        return static_cast<Int>(whole);
    }
    // In the default mode, 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 2.6 gives 3.
    const double rounded = std::nearbyint(numberOf(value)); // ties to even in the default mode
    // The check comes after rounding, so 32767.5 rounds to the even 32768 and overflows, while
    // 32767.4 gives 32767.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        throw Errors::overflow(kSource);
    return static_cast<Int>(rounded);
}
}

bool isNull(const QVariant &value)
{
    // Both an invalid QVariant and a typed but null one, such as a null QString, count as Null.
    return !value.isValid() || value.isNull();
}

qint16 toInt16(const QVariant &value) { return roundedInteger<qint16>(value); }
qint32 toInt32(const QVariant &value) { return roundedInteger<qint32>(value); }
double toDouble(const QVariant &value) { return numberOf(value); }

QString toText(const QVariant &value)
{
    if (isNull(value))
        throw Errors::invalidUseOfNull(kSource);
    // A float goes through floatToText, so its text is the shortest one that reads back as the
    // same float.
    if (value.typeId() == QMetaType::Float)
        return floatToText(value.toFloat());
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::QDate)
        return toIsoText(value.toDate());
    return value.toString();
}

QString toTextOrEmpty(const QVariant &value)
{
    return isNull(value) ? QString() : toText(value);
}

bool toBool(const QVariant &value)
{
    // "True" or "False" in any case and with surrounding blanks is read as a word. Any other text
    // falls through to numberOf, so "0" is false and "2" is true.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Any nonzero number is true, and a Null value throws from inside numberOf.
    return numberOf(value) != 0.0;
}

QDate toDate(const QVariant &value)
{
    if (isNull(value))
        throw Errors::invalidUseOfNull(kSource);
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // A date-time keeps its own calendar date, without any zone conversion.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Every other value is read as ISO text, so "04/03/2026" gives an invalid date and then a type
    // mismatch.
    const QDate date = dateOfIsoText(value.toString());
    if (!date.isValid())
        throw Errors::typeMismatch(kSource);
    return date;
}

QDate dateOfIsoText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The first ten characters must form a valid YYYY-MM-DD, and a text of exactly ten characters
    // is a bare date.
    const QDate date = QDate::fromString(trimmed.left(10), Qt::ISODate);
    if (!date.isValid() || trimmed.size() == 10)
        return date;
    // Only a whole time of day may follow, after "T" or one space; the stored calendar day
    // is kept as written, whatever zone the time names.
    const QChar separator = trimmed.at(10);
    if (separator != QLatin1Char('T') && separator != QLatin1Char(' '))
        return {};
    // The text is rebuilt with "T" so the space form "2026-03-04 10:00:00" is checked by the same
    // ISO parser. "2026-03-04 soon" fails this check and gives a null date.
    const QDateTime withTime =
        QDateTime::fromString(trimmed.left(10) + QLatin1Char('T') + trimmed.mid(11), Qt::ISODateWithMs);
    return withTime.isValid() ? date : QDate();
}

QString toIsoText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QString floatToText(float value)
{
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back as the same float, always in
    // the C locale: 7.0f gives "7" and 2.6f gives "2.6".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString hex16(qint16 value)
{
    // The value is cast to unsigned before formatting, so negatives print as two's complement: -1
    // becomes 65535, written "FFFF", and 29 gives "1D".
    return QString::number(static_cast<quint16>(value), 16).toUpper();
}

QString hex32(qint32 value)
{
    return QString::number(static_cast<quint32>(value), 16).toUpper();
}

}
