/*
 * Reads one patient's saved prescriptions through a query object created by ObjectFactory, and
 * keeps them so that per-drug lookups filter one cached list instead of querying again. all()
 * reads on its first call and stores the rows in m_rows. ofDrug() filters that cache by drug ID
 * and keeps the saved order. read() runs any SQL and turns each record into a Row, with stored
 * dates reduced to calendar days.
 */
#include "PatientHistory.h"

#include "ClassCode.h"
#include "IrsGeneratorC.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace {

// A stored date as its calendar day; a missing or unreadable one is null.
QDate dateOf(const QVariant &value)
{
    if (VariantConvert::isNull(value))
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // A date-time keeps only its calendar day, so the time of day is dropped.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Any other type, text included, is handed to the ISO text reader.
    return VariantConvert::dateOfIsoText(value.toString());
}

}

PatientHistory::PatientHistory(qint32 patientId)
    : m_patientId(patientId)
{
}

PatientHistory::~PatientHistory() = default;

QString PatientHistory::allSql(qint32 patientId)
{
    // Rows come back in HistoryId order, which is the order that ofDrug keeps.
    return QStringLiteral("SELECT * FROM PatientHistory WHERE PatientID = ") + QString::number(patientId)
        + QStringLiteral(" ORDER BY HistoryId");
}

QString PatientHistory::ofDrugSql(qint32 patientId, qint16 drugId)
{
    // This filters in the query itself, so checking N drugs this way costs N queries.
    return QStringLiteral("SELECT * FROM PatientHistory WHERE PatientId = ") + QString::number(patientId)
        + QStringLiteral(" AND DrugID = ") + QString::number(drugId) + QStringLiteral(" ORDER BY HistoryId");
}

QList<PatientHistory::Row> PatientHistory::all()
{
    // Only the first call reads the database; later calls on the same object return the cached
    // rows, even if the table has changed since.
    if (!m_rows)
        m_rows = read(allSql(m_patientId));
    return *m_rows;
}

QList<InteractionListEntry::Prescription> PatientHistory::ofDrug(qint16 drugId)
{
    QList<InteractionListEntry::Prescription> prescriptions;
    for (const Row &row : all()) {
        // A row without a drug ID never matches, because an empty optional compares unequal to
        // every qint16.
        if (row.drugId == drugId)
            prescriptions.append({row.start, row.end});
    }
    return prescriptions;
}

QList<PatientHistory::Row> PatientHistory::read(const QString &sql)
{
    // ObjectFactory throws error 429 when the identifier is unknown or the object lacks the
    // IrsGeneratorC interface.
    const auto query = ObjectFactory::createAs<IrsGeneratorC>(QStringLiteral("KORBASE.rsGeneratorC"));
    query->newStrSQL(sql);
    query->createRS(MakeClassCode(sql.size()), false);
    QList<Row> rows;
    for (Recordset &rs = *query->qrs(); !rs.eof(); rs.moveNext()) {
        const QVariant drug = rs.value(QStringLiteral("DrugId"));
        // A null DrugId becomes an empty optional rather than 0, so a row naming no drug is never
        // taken for drug 0.
        rows.append({VariantConvert::isNull(drug) ? std::nullopt : std::optional<qint16>(VariantConvert::toInt16(drug)),
                     dateOf(rs.value(QStringLiteral("StartDate"))), dateOf(rs.value(QStringLiteral("EndDate")))});
    }
    query->cleanup();
    return rows;
}
