// The interaction checkers on a drug database of real size, each beside the same look-ups
// done as bare SQLite queries on one open connection. Run by scripts/bench.
#include "BareInterax.h"
#include "ClassCode.h"
#include "DeploymentSettings.h"
#include "DummyLabel.h"
#include "FullSizeDrugDatabase.h"
#include "IInterax.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"
#include "RatioReporter.h"
#include "RecordingMessageService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
// Path of the generated drug database, set in main before sameResults or any benchmark runs; every
// BareInterax here opens this file.
QString g_database;

QList<QDate> todayFor(const QList<qint16> &drugs)
{
    // One date per drug, all today, so the one-drug check sees every drug as current; an empty
    // list gives an empty list.
    return QList<QDate>(drugs.size(), QDate::currentDate());
}

// The checker is made once, outside the timing, and state.range(0) is the drug count from the
// benchmark's Arg, so only the checks themselves are timed.
void runChecker(benchmark::State &state, const char *checkerID, bool withDates)
{
    // The interaction matrix keeps one checker for all its checks.
    const std::unique_ptr<IInterax> checker = ObjectFactory::createAs<IInterax>(QString::fromLatin1(checkerID));
    const QList<qint16> drugs = FullSizeDrugDatabase::sampleDrugs(static_cast<int>(state.range(0)));
    const QList<QDate> dates = withDates ? todayFor(drugs) : QList<QDate>();
    MemoryProgressLabel label;
    for (auto _ : state) {
        // A fresh copy of the drugs and a zero count on each pass, so every iteration starts from
        // the same input whatever the previous call left in them.
        QList<qint16> ids = drugs;
        qint16 n = 0;
        label.setCaption(QString());
        // ids.at(0) needs at least one drug; the smallest Arg is 2.
        checker->Interax(ids, n, &label, MakeClassCode(ids.at(0)), dates);
        benchmark::DoNotOptimize(checker->InteraxDrugRslt());
    }
}

// firstDrugOnly is true only for the bare counterpart of the one-drug checker, which also gets the
// same dates.
void runBare(benchmark::State &state, bool firstDrugOnly, bool withDates)
{
    BareInterax bare(g_database);
    const QList<qint16> drugs = FullSizeDrugDatabase::sampleDrugs(static_cast<int>(state.range(0)));
    const QList<QDate> dates = withDates ? todayFor(drugs) : QList<QDate>();
    for (auto _ : state) {
        QList<qint16> ids = drugs;
        bare.check(ids, firstDrugOnly, dates);
        benchmark::DoNotOptimize(bare.drugLines);
    }
    // bare.queries adds up over all iterations, so it is divided by them: for example 300 queries
    // over 10 iterations shows as 30 per check.
    state.counters["queries"] = benchmark::Counter(static_cast<double>(bare.queries) / state.iterations());
}

void BM_Interaxiom(benchmark::State &state) { runChecker(state, "KORIAX.Interaxiom", false); }
void BM_Interaxiom_Bare(benchmark::State &state) { runBare(state, false, false); }
void BM_OneDrugInterax(benchmark::State &state) { runChecker(state, "KORIAX.OneDrugInterax", true); }
void BM_OneDrugInterax_Bare(benchmark::State &state) { runBare(state, true, true); }

// Drug counts from 2 to 60 show how the cost grows with the size of the list; main sets goals on
// the 10 and 60 runs.
BENCHMARK(BM_Interaxiom)->Arg(2)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interaxiom_Bare)->Arg(2)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDrugInterax)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDrugInterax_Bare)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// Both ways must find the same lines, or the comparison means nothing.
bool sameResults(const char *checkerID, bool firstDrugOnly, int count)
{
    const std::unique_ptr<IInterax> checker = ObjectFactory::createAs<IInterax>(QString::fromLatin1(checkerID));
    QList<qint16> ids = FullSizeDrugDatabase::sampleDrugs(count);
    QList<qint16> bareIDs = ids;
    qint16 n = 0;
    DummyLabel label;
    // No dates are passed here or to the bare check, so both sides compare on the same input.
    checker->Interax(ids, n, &label, MakeClassCode(ids.at(0)));
    BareInterax bare(g_database);
    bare.check(bareIDs, firstDrugOnly);
    // All four result lists must match exactly, in order; a count alone would hide a different
    // line.
    const bool same = checker->InteraxGeneralRslt() == bare.generalLines && checker->InteraxDrugRslt() == bare.drugLines
                      && checker->InteraxCategoryRslt() == bare.categoryLines
                      && checker->InteraxCategoryIDRslt() == bare.categoryIDs;
    std::printf("%s over %d drugs: %lld general, %lld drug and %lld category lines%s\n", checkerID, count,
                static_cast<long long>(bare.generalLines.size()), static_cast<long long>(bare.drugLines.size()),
                static_cast<long long>(bare.categoryLines.size()), same ? "" : " -- DIFFERENT from the bare queries");
    return same;
}
}

int main(int argc, char **argv)
{
    // Initialize takes out the flags it knows, so anything left in argv is unrecognized and ends
    // the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // A program folder of its own: the generated database and the deployment settings.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    g_database = QDir(home.path()).filePath(QStringLiteral("QEL.mde"));
    FullSizeDrugDatabase::write(g_database, QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/drugdb/00-schema.sql"));
    const QString settings = DeploymentSettings::fileName();
    if (!QFile::copy(QStringLiteral(DXO_BENCH_PROGRAM_DIR "/") + settings, QDir(home.path()).filePath(settings)))
        return 1;
    // Set before sameResults creates the first checker, so the checkers find the generated
    // database and settings in the temporary folder.
    qputenv("DXO_HOME", QFile::encodeName(home.path()));

    // A database error would show a box; here it is recorded and fails the run.
    RecordingMessageService boxes;
    // Both checkers are checked against the bare queries at 10 and 60 drugs before any timing; one
    // difference ends the run with 1.
    for (const int count : {10, 60}) {
        if (!sameResults("KORIAX.Interaxiom", false, count) || !sameResults("KORIAX.OneDrugInterax", true, count))
            return 1;
    }

    RatioReporter reporter;
    reporter.setGoal("BM_Interaxiom/10", 1.0);
    reporter.setGoal("BM_Interaxiom/60", 0.25);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const RecordingMessageService::Box &box : boxes.boxes())
        std::fprintf(stderr, "database error box: %s\n", box.prompt.toUtf8().constData());
    // Any box recorded during the checks or the benchmarks fails the run, even when every timing
    // completed.
    return boxes.boxes().isEmpty() ? 0 : 1;
}
