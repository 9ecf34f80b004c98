/*
 * Reads one patient's rows from the PatientHistory table through one query object, made at first
 * use and dropped if a read throws. all returns every row in HistoryId order. ofDrug returns the
 * start and end dates for one drug and caches them by drug ID, so a drug already read is not
 * queried again.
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
    // Dates may arrive as dates, as date-times whose time is dropped, or as text handed to
    // dateOfIsoText.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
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
    return QStringLiteral("SELECT * FROM PatientHistory WHERE PatientID = ") + QString::number(patientId)
        + QStringLiteral(" ORDER BY HistoryId");
}

QString PatientHistory::ofDrugSql(qint32 patientId, qint16 drugId)
{
    return QStringLiteral("SELECT * FROM PatientHistory WHERE PatientId = ") + QString::number(patientId)
        + QStringLiteral(" AND DrugID = ") + QString::number(drugId) + QStringLiteral(" ORDER BY HistoryId");
}

QList<PatientHistory::Row> PatientHistory::all()
{
    return read(allSql(m_patientId));
}

QList<InteractionListEntry::Prescription> PatientHistory::ofDrug(qint16 drugId)
{
    // A cached list, even an empty one for a drug with no history, is returned without a query.
    const auto known = m_byDrug.constFind(drugId);
    if (known != m_byDrug.constEnd())
        return *known;
    QList<InteractionListEntry::Prescription> prescriptions;
    for (const Row &row : read(ofDrugSql(m_patientId, drugId)))
        prescriptions.append({row.start, row.end});
    m_byDrug.insert(drugId, prescriptions);
    return prescriptions;
}

QList<PatientHistory::Row> PatientHistory::read(const QString &sql)
{
    if (!m_query)
        m_query = ObjectFactory::createAs<IrsGeneratorC>(QStringLiteral("KORBASE.rsGeneratorC"));
    QList<Row> rows;
    try {
        m_query->newStrSQL(sql);
        m_query->createRS(MakeClassCode(sql.size()), false);
        for (Recordset &rs = *m_query->qrs(); !rs.eof(); rs.moveNext()) {
            const QVariant drug = rs.value(QStringLiteral("DrugId"));
            // A null DrugId becomes an empty optional rather than 0, so a row without a drug stays
            // distinct from drug 0.
            rows.append({VariantConvert::isNull(drug) ? std::nullopt
                                                      : std::optional<qint16>(VariantConvert::toInt16(drug)),
                         dateOf(rs.value(QStringLiteral("StartDate"))), dateOf(rs.value(QStringLiteral("EndDate")))});
        }
        // cleanup runs only after every row is read; a throw before it goes to the reset below
        // instead.
        m_query->cleanup();
    } catch (...) {
        // Its connection may still be open: the next query makes a fresh object.
        m_query.reset();
        throw;
    }
    return rows;
}
