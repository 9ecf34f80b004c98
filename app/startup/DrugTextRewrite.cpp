/*
 * Rewrites the general client-information text of the drug database in one transaction. Run reads
 * each row with Animal_Size and Animal_Type both set to "General" and passes its text through
 * NewText. NewText removes the two outdated safety sentences and wraps what is left in the
 * precautions and safety paragraphs. Any failure records the statement in progress, rolls back and
 * rethrows, so no row keeps a partial change.
 */
#include "DrugTextRewrite.h"

#include "Connection.h"
#include "ConnectionStrings.h"
#include "DxoError.h"
#include "SQLTidy.h"
#include "VariantConvert.h"

#include <QList>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kSource = QStringLiteral("DXO");

// Rows are read into memory first and updated afterwards, so the SELECT's result is not read while
// the same table is being written.
struct Row {
    qint64 key;
    QString text;
};
}

// Removed only when matched exactly, case and punctuation included; B differs from A in its comma
// and its phone number.
const QString DrugTextRewrite::OutdatedSentenceA = QStringLiteral(
    "Keep out of reach of children and pets. Overdose of this medication can cause serious adverse effects. In case "
    "of accidental ingestion contact your veterinarian or the National Animal Poison Control Center at 1-800-264-4357 "
    "immediately.");

const QString DrugTextRewrite::OutdatedSentenceB = QStringLiteral(
    "Keep out of reach of children and pets. Overdose of this medication can cause serious adverse effects. In case "
    "of accidental ingestion, contact your veterinarian or the National Animal Poison Control Center at "
    "1-800-548-2423.");

const QString DrugTextRewrite::PrecautionsParagraph =
    QStringLiteral("As with any medication, there are precautions and side effects associated with their use.  This is "
                   "sometimes complicated by the fact that many of the drugs used in veterinary patients are human "
                   "drugs that have not been studied for use in animals.")
    + kCrLf
    + QStringLiteral("Some of these so called \"off label\" drugs have been used for years in veterinary medicine and "
                     "side effects and precautions listed are those that have been compiled by experience with these "
                     "drugs.")
    + kCrLf
    + QStringLiteral("In cases where veterinary experience is limited, human precautions and side effects have been "
                     "listed.")
    + kCrLf
    + QStringLiteral("In any event, many of the side effects listed have occurred very rarely but have been included "
                     "for your information and awareness.")
    + kCrLf
    + QStringLiteral("The potential benefit of the use of the drug must be weighed against the information known about "
                     "the risk of the use of the drug.")
    + kCrLf
    + QStringLiteral("Your veterinarian has the best interest of your animal in mind and will help you make an informed "
                     "decision about their treatment. ")
    + kCrLf + kCrLf;

const QString DrugTextRewrite::SafetyParagraph =
    kCrLf + kCrLf + QStringLiteral("Keep all drugs out of the reach of children.") + kCrLf
    + QStringLiteral("In case of accidental exposure contact your local health professional immediately.") + kCrLf
    + kCrLf + QStringLiteral("Keep all drugs out of the reach of pets.") + kCrLf
    + QStringLiteral("Overdose of any medication can cause serious adverse effects.") + kCrLf
    + QStringLiteral("In case of accidental ingestion or overdose, contact your veterinarian or the National Animal "
                     "Poison Control Center at 1-800-264-4357 immediately.")
    + kCrLf;

// For an old text "Give twice daily. " + OutdatedSentenceA, the result is PrecautionsParagraph +
// "Give twice daily. " + SafetyParagraph. Text that already holds the paragraphs gets them a
// second time.
QString DrugTextRewrite::NewText(const QString &oldText)
{
    QString text = oldText;
    // Removes every occurrence of the sentence, not just the first.
    text.remove(OutdatedSentenceA, Qt::CaseSensitive);
    text.remove(OutdatedSentenceB, Qt::CaseSensitive);
    return PrecautionsParagraph + text + SafetyParagraph;
}

int DrugTextRewrite::Run()
{
    // Cleared first, so after a successful run it stays empty.
    m_failedStatement.clear();
    Connection db;
    QString statement;
    try {
        db.setConnectionString(ConnectionStrings::drugDatabase());
        db.setMode(ConnectMode::ReadWrite);
        db.open();
        // Taken at once, so that nothing changes the rows between reading and writing them.
        statement = QStringLiteral("BEGIN IMMEDIATE");
        // Before this point statement is empty, so a failure to open the connection leaves
        // failedStatement empty.
        db.execute(statement);

        statement = QStringLiteral(
            "SELECT rowid, Client_Info FROM clientInfo WHERE Animal_Size = 'General' AND Animal_Type = 'General'");
        QList<Row> rows;
        // A null Client_Info becomes empty text, and its row still receives both paragraphs.
        for (const QVariantList &row : db.execute(statement).rows)
            rows.append({row.value(0).toLongLong(), VariantConvert::toTextOrEmpty(row.value(1))});

        for (const Row &row : std::as_const(rows)) {
            // SQLTidy leaves the text whole: it starts with a letter and ends in a line break.
            statement = QStringLiteral("UPDATE clientInfo SET Client_Info = '") + SQLTidy(NewText(row.text))
                        + QStringLiteral("' WHERE rowid = ") + QString::number(row.key);
            const qint64 changed = db.execute(statement).recordsAffected;
            // An update that changes zero rows or more than one fails the whole run, which rolls
            // back the rows already changed.
            if (changed != 1)
                throw DxoError(ErrorNumber::DatabaseError, kSource,
                               QStringLiteral("The statement changed %1 rows instead of one.").arg(changed));
        }

        statement = QStringLiteral("COMMIT");
        db.execute(statement);
        db.close();
        // The number of rows rewritten, zero when none match.
        return static_cast<int>(rows.size());
    } catch (const DxoError &) {
        m_failedStatement = statement;
        if (db.isOpen()) {
            try {
                // A failed rollback is ignored, so the original error, not the rollback's, is the
                // one rethrown.
                db.execute(QStringLiteral("ROLLBACK"));
            } catch (const DxoError &) {
                // Closing the connection rolls back as well.
            }
        }
        throw;
    }
}
