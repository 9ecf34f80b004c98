/*
 * Makes and checks the caller token. build draws one random 64-bit number, takes three base-10000
 * groups from it as hex, then appends a dash, the first marker, the hex of n and the second
 * marker. check reads only what follows the first dash. The overloads only choose the hex width of
 * n.
 */
#include "ClassCode.h"

#include "DeploymentSettings.h"
#include "VariantConvert.h"

#include <QRandomGenerator>

namespace {
// Digits go into the buffer least significant first and are then appended in reverse, with no
// leading zeros; the do-while makes 0 give "0", and eight slots fit any 32-bit value.
void appendUpperHex(QString &text, quint32 value)
{
    char digits[8];
    int count = 0;
    do {
        digits[count++] = "0123456789ABCDEF"[value & 15];
        value >>= 4;
    } while (value != 0);
    while (count > 0)
        text += QLatin1Char(digits[--count]);
}

// Built for every query: one random draw gives the three numbers, and the text is put
// together in place.
QString build(const QString &hexOfN)
{
    const DeploymentSettings settings = DeploymentSettings::current();
    quint64 draw = QRandomGenerator::global()->generate64();
    QString token;
    // 12 is the longest the three numbers can be, four hex digits each.
    token.reserve(12 + 1 + settings.tokenMarker1().size() + hexOfN.size() + settings.tokenMarker2().size());
    for (int i = 0; i < 3; ++i) {
        // Each group is 0 to 9999, so one to four hex digits: a draw ending in 0255 gives "FF",
        // and dividing by 10000 moves to the next group.
        appendUpperHex(token, static_cast<quint32>(draw % 10000));
        draw /= 10000;
    }
    token += QLatin1Char('-');
    token += settings.tokenMarker1();
    token += hexOfN;
    token += settings.tokenMarker2();
    return token;
}

bool check(const QString &token, const QString &hexOfN)
{
    const DeploymentSettings settings = DeploymentSettings::current();
    const qsizetype dash = token.indexOf(QLatin1Char('-'));
    const QStringView tail = dash < 0 ? QStringView(token) : QStringView(token).mid(dash + 1);
    // Two five-character markers need ten characters, so shorter tails are refused before
    // first/last run. For n = -1 as qint16 the tail is 5 + 4 + 5 = 14, and mid(5, 4) must equal
    // "FFFF" with its case.
    if (tail.size() < 10)
        return false;
    // The markers are upper-case hexadecimal, so comparing without case is comparing the
    // token's upper case with them.
    return tail.first(5).compare(settings.tokenMarker1(), Qt::CaseInsensitive) == 0
           && tail.last(5).compare(settings.tokenMarker2(), Qt::CaseInsensitive) == 0
           && tail.mid(5, tail.size() - 10) == hexOfN;
}
}

QString MakeClassCode(qint32 n) { return build(VariantConvert::hex32(n)); }
QString MakeClassCode(qint16 n) { return build(VariantConvert::hex16(n)); }

bool IsValidClassCode(const QString &ClassCode, qint32 n) { return check(ClassCode, VariantConvert::hex32(n)); }
bool IsValidClassCode(const QString &ClassCode, qint16 n) { return check(ClassCode, VariantConvert::hex16(n)); }

DxoError TokenError()
{
    return {ErrorNumber::TokenError, QStringLiteral("DXO"),
            QStringLiteral("Fatal Error: Incorrect DLL Class ID. Please contact QEL Technical Support.")};
}

void RequireValidClassCode(const QString &ClassCode, qint32 n)
{
    if (!IsValidClassCode(ClassCode, n))
        throw TokenError();
}

void RequireValidClassCode(const QString &ClassCode, qint16 n)
{
    if (!IsValidClassCode(ClassCode, n))
        throw TokenError();
}
