#include "ClassCode.h"

#include "DeploymentSettings.h"
#include "VariantConvert.h"

#include <QRandomGenerator>

namespace {
QString build(const QString &hexOfN)
{
    const DeploymentSettings settings = DeploymentSettings::current();
    QRandomGenerator *random = QRandomGenerator::global();
    QString token;
    for (int i = 0; i < 3; ++i)
        token += QString::number(random->bounded(10000), 16).toUpper();
    return token + QLatin1Char('-') + settings.tokenMarker1() + hexOfN + settings.tokenMarker2();
}

bool check(const QString &token, const QString &hexOfN)
{
    const DeploymentSettings settings = DeploymentSettings::current();
    const qsizetype dash = token.indexOf(QLatin1Char('-'));
    const QString tail = dash < 0 ? token : token.mid(dash + 1);
    if (tail.size() < 10)
        return false;
    const QString upper = tail.toUpper();
    return upper.left(5) == settings.tokenMarker1() && upper.right(5) == settings.tokenMarker2()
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
