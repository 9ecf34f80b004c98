/*
 * Reads and writes the practice note kept for each drug in the vetComments table, after finding
 * the drug's ID by generic or brand name. Each name look-up stores the ID it finds in m_drugID,
 * and createRS then reads it to open the notes of that drug. AddNote takes its own ID instead. It
 * picks UPDATE or INSERT by whether a row already exists, and closes its notes query whether the
 * statement succeeds or fails.
 */
#include "vetComments.h"

#include "ClientStatement.h"
#include "SQLTidy.h"

DXO_REGISTER_CLASS("KORCLIENT.vetComments", vetComments);

namespace {
const QString kSource = QStringLiteral("KORCLIENT");
}

void vetComments::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    // A null recordset is refused before m_qrs changes, so the recordset held stays as it was.
    if (!newRsObj)
        throw Errors::typeMismatch(kSource);
    m_qrs = std::move(newRsObj);
}

qint16 vetComments::getDrugIDFromGenericName(const QString &incDrugName)
{
    // SQLTidy makes the name fit the quoted literal, and the DrugID of the matching row becomes
    // m_drugID.
    return lookUpDrugID(QStringLiteral("SELECT * FROM drugs WHERE Generic_Name = '") + SQLTidy(incDrugName)
                        + QStringLiteral("'"));
}

qint16 vetComments::getDrugIDFromBrandName(const QString &incBrandName)
{
    return lookUpDrugID(QStringLiteral("SELECT * FROM BrandNames WHERE Brand_Name = '") + SQLTidy(incBrandName)
                        + QStringLiteral("'"));
}

qint16 vetComments::lookUpDrugID(const QString &sql)
{
    try {
        m_drugID = m_drugs.lookUpId<qint16>(sql, QStringLiteral("DrugID"), m_qrs);
    } catch (const DxoError &) {
        // cleanup() does not reach the drug database; a look-up left open would make every
        // later one fail as already open.
        m_drugs.release();
        // m_drugID keeps its earlier value here, since the assignment above never completed.
        throw;
    }
    return m_drugID;
}

void vetComments::createRS()
{
    m_qrs = m_notes.open(QStringLiteral("SELECT * FROM vetComments WHERE DrugID = ") + QString::number(m_drugID));
}

bool vetComments::AddNote(qint16 DrugID, const QString &Note)
{
    // The note is placed in the SQL as given, so the caller must have escaped it already;
    // otherwise nothing is written.
    if (!IsSQLEscaped(Note))
        throw DxoError(ErrorNumber::InvalidArgument, kSource,
                       QStringLiteral("Invalid procedure call or argument: the note is not made safe for SQL."));
    if (!m_statement)
        m_statement = std::make_unique<SQLGenieC>();
    const QString id = QString::number(DrugID);
    // Every row is read at open, so this query holds no lock while the statement writes.
    const bool hasNote = !m_notes.open(QStringLiteral("SELECT * FROM vetComments WHERE DrugID = ") + id)->eof();
    // An existing row is rewritten, otherwise a new one is added. For example, DrugID 4 with no
    // note yet gives INSERT INTO vetComments (DrugID, Vet_Comment) VALUES (4, '…').
    const QString sql = hasNote
        ? QStringLiteral("UPDATE vetComments SET Vet_Comment = '") + Note + QStringLiteral("' WHERE DrugID = ") + id
        : QStringLiteral("INSERT INTO vetComments (DrugID, Vet_Comment) VALUES (") + id + QStringLiteral(", '") + Note
            + QStringLiteral("')");
    bool ran = false;
    try {
        ran = ClientStatement::run(*m_statement, sql).ran;
    } catch (...) {
        // Closes the notes query opened for the existence check before the statement's exception
        // is rethrown.
        try {
            m_notes.cleanup();
        } catch (const DxoError &) {
            // the statement's error is the one to report
        }
        throw;
    }
    m_notes.cleanup();
    // Whether the statement ran, as ClientStatement reports it; the notes query is already closed.
    return ran;
}
