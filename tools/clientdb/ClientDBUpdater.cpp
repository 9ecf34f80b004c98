#include "ClientDBUpdater.h"

#include "ClassCode.h"
#include "ConnectionStrings.h"
#include "DxoError.h"
#include "MdbDatabaseReader.h"
#include "MessageService.h"
#include "OldClientImport.h"
#include "ProgramFolder.h"
#include "Recordset.h"
#include "SQLGenieC.h"
#include "VariantConvert.h"
#include "rsGeneratorC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DXO_REGISTER_CLASS("KORUPDATE.ClientDBUpdater", ClientDBUpdater);

namespace {
const QString kVersionQuery = QStringLiteral("SELECT * FROM DXOData");
const QString kCreateVersionTable = QStringLiteral("CREATE TABLE DXOData (DataModelVersion int)");
const QString kInsertVersionOne = QStringLiteral("INSERT INTO DXOData (DataModelVersion) VALUES ('1')");

// Closing what a failed open left unopened raises the closed-object error; nothing to undo.
template <typename T>
void cleanupQuietly(T &object)
{
    try {
        object.cleanup();
    } catch (const DxoError &) {
    }
}
}

ClientDBUpdater::ClientDBUpdater()
    : m_openOldDatabase([](const QString &path) -> std::unique_ptr<OldDatabaseReader> {
          return std::make_unique<MdbDatabaseReader>(path);
      })
{
}

ClientDBUpdater::~ClientDBUpdater() = default;

bool ClientDBUpdater::runStatement(const QString &sql)
{
    m_currentSql = sql;
    try {
        SQLGenieC statement;
        statement.newStrSQL(sql);
        const bool ran = statement.ExecSQL(MakeClassCode(sql.size()));
        cleanupQuietly(statement);
        return ran;
    } catch (const DxoError &error) {
        // Failures before the statement runs (settings, caller token) have no box of KORBASE's.
        showError(error.number(), error.description());
        return false;
    }
}

void ClientDBUpdater::showError(qint32 number, const QString &description) const
{
    MsgBox(QString::number(number) + QStringLiteral(": ") + description, MsgStyle::OKOnly, title());
}

qint16 ClientDBUpdater::GetDataModelVersion()
{
    rsGeneratorC query; // the one failure that reaches the caller
    m_currentSql = kVersionQuery;
    query.newStrSQL(m_currentSql);
    qint16 version = 1;
    try {
        query.createRS(MakeClassCode(m_currentSql.size()), true);
        const std::shared_ptr<Recordset> rs = query.qrs();
        if (rs->eof()) {
            // Without its row the version could never be stored, and every start would
            // upgrade again.
            runStatement(kInsertVersionOne);
        } else {
            try {
                version = VariantConvert::toInt16(rs->value(QStringLiteral("DataModelVersion")));
            } catch (const DxoError &) {
                version = 1;
            }
        }
    } catch (const DxoError &error) {
        if (error.number() == ErrorNumber::TableNotFound) {
            runStatement(kCreateVersionTable);
            runStatement(kInsertVersionOne);
        } else {
            showError(error.number(), error.description());
        }
    }
    cleanupQuietly(query);
    return version;
}

ClientDBUpdater::Probe ClientDBUpdater::probeTable(const QString &table)
{
    return probeColumn(table, QString());
}

ClientDBUpdater::Probe ClientDBUpdater::probeColumn(const QString &table, const QString &column)
{
    // No rows wanted, only whether the table is there and which columns it has.
    m_currentSql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 0 = 1");
    try {
        rsGeneratorC query;
        query.newStrSQL(m_currentSql);
        Probe result = Probe::Present;
        try {
            query.createRS(MakeClassCode(m_currentSql.size()), true);
            if (!column.isEmpty() && !query.qrs()->fieldNames().contains(column, Qt::CaseInsensitive))
                result = Probe::Missing;
        } catch (const DxoError &error) {
            if (error.number() == ErrorNumber::TableNotFound && column.isEmpty()) {
                result = Probe::Missing;
            } else {
                showError(error.number(), error.description());
                result = Probe::Failed;
            }
        }
        cleanupQuietly(query);
        return result;
    } catch (const DxoError &error) {
        showError(error.number(), error.description());
        return Probe::Failed;
    }
}

bool ClientDBUpdater::ensureTable(const QString &table, const QString &createSql)
{
    const Probe probe = probeTable(table);
    if (probe == Probe::Missing)
        return runStatement(createSql);
    return probe == Probe::Present;
}

bool ClientDBUpdater::ensureColumn(const QString &table, const QString &column, const QString &alterSql)
{
    const Probe probe = probeColumn(table, column);
    if (probe == Probe::Missing)
        return runStatement(alterSql);
    return probe == Probe::Present;
}

void ClientDBUpdater::UpdateClientDB(qint16 OldVersion, qint16 NewVersion)
{
    bool complete = true;
    if (OldVersion < 2) {
        // Each change only when it is missing: a database part-way through an earlier upgrade
        // goes on from where it stopped, without a box for what is already there.
        // One note per drug, as in a new database: the note writer updates an existing note.
        complete = ensureTable(QStringLiteral("vetComments"),
                               QStringLiteral("CREATE TABLE vetComments (DrugID Long UNIQUE, Vet_Comment Memo)"))
                   && complete;
        complete = ensureColumn(QStringLiteral("patientHistory"), QStringLiteral("VetComments"),
                                QStringLiteral("ALTER TABLE patientHistory ADD VetComments Memo Null"))
                   && complete;
        complete = ensureColumn(QStringLiteral("patientHistory"), QStringLiteral("PrescriptionText"),
                                QStringLiteral("ALTER TABLE patientHistory ADD PrescriptionText Memo Null"))
                   && complete;
    }
    // Stored only when every change is in place, so that the next start tries a failed one again.
    if (complete)
        runStatement(QStringLiteral("UPDATE DXOData SET DataModelVersion = ") + QString::number(NewVersion));
}

bool ClientDBUpdater::FindOldDB()
{
    const QFileInfo file(ProgramFolder::filePath(oldFileName()));
    return file.isFile() && !file.isHidden();
}

void ClientDBUpdater::ImportOldDB()
{
    const QString oldPath = ProgramFolder::filePath(oldFileName());
    OldClientImport::Outcome outcome;
    {
        // Jet opened this file with the workgroup information file QEL.mdw and the workgroup
        // user and password. User-level security only keeps permissions there; libmdb reads
        // the tables directly and needs neither the workgroup file nor any credentials.
        const std::unique_ptr<OldDatabaseReader> old = m_openOldDatabase(oldPath);
        outcome = OldClientImport::run(*old, ConnectionStrings::clientDatabasePath(), oldFileName());
    }
    const QString backup = moveOldFileAside(oldPath);
    if (outcome.copied == 0 && outcome.alreadyThere > 0) {
        MsgBox(QStringLiteral("The clients, patients and prescriptions of %1 are already in the current "
                              "client/patient database, so nothing was copied.\r\n\r\nThe old file is now named %2.")
                   .arg(oldFileName(), backup),
               MsgStyle::OKOnly | MsgStyle::Information, title());
    }
}

QString ClientDBUpdater::moveOldFileAside(const QString &oldPath) const
{
    const QDir folder = QFileInfo(oldPath).dir();
    QString lastError;
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? QStringLiteral("qelclients.bak") : QStringLiteral("qelclients.bak.%1").arg(n);
        const QString target = folder.filePath(name);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        QFile file(oldPath);
        if (file.rename(target)) // never replaces a file that exists
            return name;
        if (QFileInfo::exists(target)) // taken in the meantime
            continue;
        lastError = file.errorString();
        break;
    }
    throw DxoError(ErrorNumber::FileError, title(),
                   QStringLiteral("The information of %1 has been imported, but the file could not be renamed%2.\r\n\r\n"
                                  "Move it out of the program folder; until then every start offers the import again.")
                       .arg(oldFileName(), lastError.isEmpty() ? QString() : QStringLiteral(": ") + lastError));
}
