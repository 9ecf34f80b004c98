/*
 * Registers WashoutPeriodByDrug. createRS opens the stored drug's washout rows behind the token
 * check. The two getters take any drug ID, run their own query, read the first row and close it
 * again, leaving drugID untouched.
 */
#include "WashoutPeriodByDrug.h"

#include "Recordset.h"
#include "VariantConvert.h"

DXO_REGISTER_CLASS("KORMONO.WashoutPeriodByDrug", WashoutPeriodByDrug);

// When a drug has several rows, the first by rowid decides. For drug 1 in the test data this gives
// 7.
qint16 WashoutPeriodByDrug::getWashoutPeriodDays(qint16 drugID)
{
    Recordset &rs = m_query.run(QStringLiteral("SELECT Washout_Period FROM washout_Periods WHERE DrugID = ")
                                + QString::number(drugID) + DrugQuery::inStoredOrder());
    // A bad value fails before the close, as a name without a row does.
    const qint16 days = rs.eof() ? 0 : VariantConvert::toInt16(rs.value(QStringLiteral("Washout_Period")));
    m_query.closeRun();
    return days;
}

QString WashoutPeriodByDrug::getWashoutPeriodComments(qint16 drugID)
{
    Recordset &rs = m_query.run(QStringLiteral("SELECT Comments FROM washout_Periods WHERE DrugID = ")
                                + QString::number(drugID) + DrugQuery::inStoredOrder());
    // An empty result yields a null QString, and closeRun then runs only if the conversion did not
    // throw.
    const QString comments = rs.eof() ? QString() : VariantConvert::toText(rs.value(QStringLiteral("Comments")));
    m_query.closeRun();
    return comments;
}

void WashoutPeriodByDrug::createRS(const QString &ClassCode)
{
    m_query.openChecked(ClassCode, QStringLiteral("SELECT * FROM washout_Periods WHERE DrugID = ")
                                       + m_query.drugIDText() + DrugQuery::inStoredOrder());
}
