#pragma once

#include "DxoError.h"

#include <QString>

#include <concepts>
#include <limits>
#include <utility>

// The caller token that guards the query members of KORBASE, KORMONO and KORIAX:
// three random numbers below 10000 in upper-case hexadecimal, "-", the first marker, the
// hexadecimal of a number n that the callee recomputes, and the second marker. The markers
// are deployment settings (DeploymentSettings).
//
// The hexadecimal of n follows n's width: a 16-bit n (a drug ID) below zero is four digits
// of two's complement ("FFFF" for -1), a 32-bit n (the length of an SQL text) eight. Pass
// the number with the type the callee checks it with.

QString MakeClassCode(qint32 n);
QString MakeClassCode(qint16 n);

// Valid when the text after the first "-" (the whole token when it has none) is at least
// ten characters, starts and ends with the markers (letter case ignored) and holds exactly
// the upper-case hexadecimal of n between them.
bool IsValidClassCode(const QString &ClassCode, qint32 n);
bool IsValidClassCode(const QString &ClassCode, qint16 n);

// The token error: number 0x800403E8, source "DXO", "Fatal Error: Incorrect DLL Class ID.
// Please contact QEL Technical Support."
DxoError TokenError();

// Raises the token error when the token is refused.
void RequireValidClassCode(const QString &ClassCode, qint32 n);
void RequireValidClassCode(const QString &ClassCode, qint16 n);

namespace ClassCodeDetail {
template <std::integral T>
qint32 toInt32(T n)
{
    if (std::cmp_less(n, std::numeric_limits<qint32>::min()) || std::cmp_greater(n, std::numeric_limits<qint32>::max()))
        throw Errors::overflow(QStringLiteral("DXO"));
    return static_cast<qint32>(n);
}
}

// Other whole numbers (a qsizetype length) count as 32-bit.
template <std::integral T>
    requires(!std::same_as<T, qint32> && !std::same_as<T, qint16>)
QString MakeClassCode(T n)
{
    return MakeClassCode(ClassCodeDetail::toInt32(n));
}

template <std::integral T>
    requires(!std::same_as<T, qint32> && !std::same_as<T, qint16>)
bool IsValidClassCode(const QString &ClassCode, T n)
{
    return IsValidClassCode(ClassCode, ClassCodeDetail::toInt32(n));
}

template <std::integral T>
    requires(!std::same_as<T, qint32> && !std::same_as<T, qint16>)
void RequireValidClassCode(const QString &ClassCode, T n)
{
    RequireValidClassCode(ClassCode, ClassCodeDetail::toInt32(n));
}
