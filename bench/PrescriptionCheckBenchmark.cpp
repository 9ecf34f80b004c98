// The check phase of print and save (the patient's history, the one-drug check with its dates,
// the warning entries with their history blocks) and the whole-history check of "Show All
// Interactions", on drug and client databases of real size, each beside the same queries as
// bare SQLite statements on open connections; the whole-history check also on a painted
// progress label against the same check with none. Run by scripts/bench.
#include "BareInterax.h"
#include "BenchProgramFolder.h"
#include "BenchProgramRun.h"
#include "ExtendedCheck.h"
#include "FullSizeClientDatabase.h"
#include "FullSizeDrugDatabase.h"
#include "HistoryMerge.h"
#include "InteractionResults.h"
#include "PatientHistory.h"
#include "PrescriptionCheck.h"
#include "ProgressLabel.h"
#include "QtProgressLabel.h"
#include "RatioReporter.h"
#include "RecordedStatements.h"
#include "RecordingMessageService.h"
#include "SqliteWriter.h"
#include "WarningLists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <exception>
#include <stdexcept>

namespace {
QString g_drugDatabase;
QString g_clientDatabase;

// Patients made for these benchmarks, with IDs above the generated ones: the one with ten
// earlier drugs, and one per size of the whole-history check (the ID ends in the drug count).
constexpr qint32 TenDrugsPatient = 900010;
qint32 extendedPatient(int drugs) { return 900000 + drugs; }
constexpr int TimesEach = 5;

// `count` drugs: the first is the one being prescribed, the others the patient's earlier ones.
QList<qint16> drugsOf(int count) { return FullSizeDrugDatabase::sampleDrugs(count); }

QDate endDate() { return QDate::currentDate().addDays(10); }

// The patient's earlier drugs: every drug of `drugs` but the first, `times` prescriptions
// each, the last still running, so that no drug is left out for its washout period.
void giveHistory(SqliteWriter &db, qint32 patient, const QList<qint16> &drugs, int times)
{
    db.exec(QStringLiteral("INSERT INTO patients VALUES (%1, 1, 'Bench %1', 'Dog', 'Small Animal')").arg(patient));
    SqliteWriter::Insert history(db, "INSERT INTO patientHistory VALUES (NULL, ?, ?, ?, ?, 'bench ', 'bench')");
    const QDate today = QDate::currentDate();
    for (int time = 0; time < times; ++time) {
        const QDate start = today.addDays(-30 * (times - time));
        const QDate end = start.addDays(time + 1 == times ? 40 : 10);
        for (qsizetype i = 1; i < drugs.size(); ++i)
            history.bind(patient).bind(drugs.at(i)).bind(start.toString(Qt::ISODate)).bind(end.toString(Qt::ISODate)).run();
    }
}

// One open SQLite connection running the statements the check phase runs.
class BareConnection {
public:
    explicit BareConnection(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open a database");
    }
    ~BareConnection() { sqlite3_close(m_db); }
    BareConnection(const BareConnection &) = delete;
    BareConnection &operator=(const BareConnection &) = delete;

    template <typename Row>
    void eachRow(const QString &sql, Row row)
    {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        while (sqlite3_step(stmt) == SQLITE_ROW)
            row(stmt);
        sqlite3_finalize(stmt);
    }

    static QString text(sqlite3_stmt *stmt, int column)
    {
        const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return value ? QString::fromUtf8(value) : QString();
    }

private:
    sqlite3 *m_db = nullptr;
};

// The history queries (SELECT *: DrugId third, StartDate and EndDate fourth and fifth).
QList<PatientHistory::Row> bareHistory(BareConnection &clients, const QString &sql)
{
    QList<PatientHistory::Row> rows;
    clients.eachRow(sql, [&rows](sqlite3_stmt *s) {
        rows.append({static_cast<qint16>(sqlite3_column_int(s, 2)),
                     QDate::fromString(BareConnection::text(s, 3), Qt::ISODate),
                     QDate::fromString(BareConnection::text(s, 4), Qt::ISODate)});
    });
    return rows;
}

// The warning entries from the bare engine's results, read as the program reads them: the
// checked drugs' names by one query over their IDs, the history once and each named drug's
// rows taken from it.
WarningLists bareLists(const BareInterax &engine, BareConnection &drugs, const QList<PatientHistory::Row> &history,
                       const QList<qint16> &checkedIDs, InteractionListEntry::Washout washout)
{
    const InteractionResults results{engine.lines};
    if (results.isEmpty())
        return {};
    QStringList ids;
    for (qint16 id : checkedIDs)
        ids.append(QString::number(id));
    QHash<qint16, QString> names;
    drugs.eachRow(QStringLiteral("SELECT DrugID, Generic_Name FROM drugs WHERE DrugID IN (") + ids.join(QLatin1Char(','))
                      + QLatin1Char(')'),
                  [&names](sqlite3_stmt *s) {
                      names.insert(static_cast<qint16>(sqlite3_column_int(s, 0)), BareConnection::text(s, 1));
                  });
    const auto historyOf = [&history](qint16 drug) {
        QList<InteractionListEntry::Prescription> lines;
        for (const PatientHistory::Row &row : history) {
            if (row.drugId == drug)
                lines.append({row.start, row.end});
        }
        return lines;
    };
    return WarningLists::build(results, names, historyOf, washout);
}

WarningLists barePrescriptionCheck(BareInterax &engine, BareConnection &drugs, BareConnection &clients)
{
    const QList<PatientHistory::Row> history = bareHistory(clients, PatientHistory::allSql(TenDrugsPatient));
    const QList<HistoryMerge::Drug> merged = HistoryMerge::merge(drugsOf(1).at(0), endDate(), history);
    QList<qint16> ids;
    QList<QDate> dates;
    for (const HistoryMerge::Drug &drug : merged) {
        ids.append(drug.drugId);
        dates.append(dates.isEmpty() ? QDate() : drug.endDate);
    }
    engine.check(ids, true, dates);
    return bareLists(engine, drugs, history, ids, InteractionListEntry::Washout::Included);
}

WarningLists bareExtendedCheck(BareInterax &engine, BareConnection &drugs, BareConnection &clients, int count)
{
    const QList<PatientHistory::Row> history = bareHistory(clients, PatientHistory::allSql(extendedPatient(count)));
    QList<qint16> ids = ExtendedCheck::drugList(drugsOf(1).at(0), history);
    engine.check(ids, false);
    return bareLists(engine, drugs, history, ids, InteractionListEntry::Washout::LeftOut);
}

void BM_PrescriptionCheck(benchmark::State &state)
{
    MemoryProgressLabel label;
    for (auto _ : state) {
        label.setCaption(QString());
        benchmark::DoNotOptimize(PrescriptionCheck::run(TenDrugsPatient, drugsOf(1).at(0), endDate(), label));
    }
}

void BM_PrescriptionCheck_Bare(benchmark::State &state)
{
    BareInterax engine(g_drugDatabase);
    BareConnection drugs(g_drugDatabase);
    BareConnection clients(g_clientDatabase);
    for (auto _ : state)
        benchmark::DoNotOptimize(barePrescriptionCheck(engine, drugs, clients));
}

// Counts the paints of the label the check writes its progress on.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    qint64 paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// On the label the dialog's check writes its progress on: shown and exposed, so that every
// repaint really paints.
void BM_ExtendedCheck(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    QLabel shown;
    shown.resize(800, 40);
    shown.show();
    if (!QTest::qWaitForWindowExposed(&shown)) {
        state.SkipWithError("the label was never exposed");
        return;
    }
    const PaintCounter counter(shown);
    for (auto _ : state) {
        QtProgressLabel label(&shown);
        label.setCaption(QString());
        benchmark::DoNotOptimize(ExtendedCheck::run(extendedPatient(count), drugsOf(1).at(0), label));
    }
    state.counters["paints"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

// The same check writing its progress where nothing shows it.
void BM_ExtendedCheck_NoLabel(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    MemoryProgressLabel label;
    for (auto _ : state) {
        label.setCaption(QString());
        benchmark::DoNotOptimize(ExtendedCheck::run(extendedPatient(count), drugsOf(1).at(0), label));
    }
}

// The queries the check ran (a handful of queries over lists of IDs), caught once and run
// again bare.
std::map<int, RecordedStatements> g_extendedQueries;

void BM_ExtendedCheck_Bare(benchmark::State &state)
{
    RecordedStatements &queries = g_extendedQueries.at(static_cast<int>(state.range(0)));
    for (auto _ : state)
        queries.replay();
    state.counters["queries"] = static_cast<double>(queries.statements().size());
}

// Ten earlier drugs, five prescriptions each.
BENCHMARK(BM_PrescriptionCheck)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrescriptionCheck_Bare)->Arg(10)->Unit(benchmark::kMillisecond);
// The drug being prescribed and the patient's other drugs, this many different ones in all.
BENCHMARK(BM_ExtendedCheck)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtendedCheck_NoLabel)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtendedCheck_Bare)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

// The program folder's databases (with the benchmark's patients) and deployment settings,
// and a settings key whose empty ClientsDBLocation names the client database there.
void layOutProgramFolder(const BenchProgramFolder &home)
{
    g_drugDatabase = home.filePath(QStringLiteral("QEL.mde"));
    g_clientDatabase = home.filePath(QStringLiteral("qelclients.mdb"));
    FullSizeDrugDatabase::write(g_drugDatabase, QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/drugdb/00-schema.sql"));
    FullSizeClientDatabase::write(g_clientDatabase,
                                  QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/clientdb/00-schema.sql"));
    {
        SqliteWriter db(g_clientDatabase);
        db.exec(QStringLiteral("BEGIN"));
        giveHistory(db, TenDrugsPatient, drugsOf(11), TimesEach);
        for (int count : {30, 60})
            giveHistory(db, extendedPatient(count), drugsOf(count), 1);
        db.exec(QStringLiteral("COMMIT"));
    }
    home.copyDeploymentSettings();
    BenchProgramFolder::useFolderClientDatabase();
}

bool sameLists(const char *what, const WarningLists &real, const WarningLists &bare)
{
    const bool same = real.general == bare.general && real.drugs == bare.drugs && real.categories == bare.categories;
    std::printf("%s: %lld general, %lld drug and %lld category entries%s\n", what,
                static_cast<long long>(real.general.size()), static_cast<long long>(real.drugs.size()),
                static_cast<long long>(real.categories.size()), same ? "" : " -- DIFFERENT from the bare queries");
    return same;
}

// Both ways must give the same entries, or the comparison means nothing.
bool sameResults()
{
    BareInterax engine(g_drugDatabase);
    BareConnection drugs(g_drugDatabase);
    BareConnection clients(g_clientDatabase);
    MemoryProgressLabel label;
    bool same = sameLists("prescription check, ten earlier drugs",
                          PrescriptionCheck::run(TenDrugsPatient, drugsOf(1).at(0), endDate(), label).lists,
                          barePrescriptionCheck(engine, drugs, clients));
    for (int count : {30, 60}) {
        std::optional<WarningLists> real;
        g_extendedQueries.emplace(count, RecordedStatements::of([&] {
            real = ExtendedCheck::run(extendedPatient(count), drugsOf(1).at(0), label);
        }));
        same = real && sameLists(count == 30 ? "whole-history check, 30 drugs" : "whole-history check, 60 drugs", *real,
                                 bareExtendedCheck(engine, drugs, clients, count))
            && same;
    }
    return same;
}
}

int main(int argc, char **argv)
{
    BenchProgram program;
    program.prepare = [](BenchProgramFolder &home, RecordingMessageService &, RatioReporter &reporter) {
        layOutProgramFolder(home);
        // The painted label against the same check with none; that one against the bare queries.
        reporter.compareWith("BM_ExtendedCheck", "BM_ExtendedCheck_NoLabel");
        reporter.compareWith("BM_ExtendedCheck_NoLabel", "BM_ExtendedCheck_Bare");
        reporter.setGoal("BM_ExtendedCheck/30", 1.5);
        reporter.setGoal("BM_ExtendedCheck/60", 1.5);
        return sameResults();
    };
    program.release = [] { g_extendedQueries.clear(); };
    return runBenchProgram(argc, argv, program);
}
