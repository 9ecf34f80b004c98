// The prescription writer's opening (frmInit) on drug and client databases of real size,
// beside the queries of one opening run as bare SQLite statements on open connections, and the
// list reads alone through the list classes, so the share of the queries and of the boxes can
// be read off. Run by scripts/bench.
#include "BenchProgramFolder.h"
#include "BenchProgramRun.h"
#include "FakeMainWindow.h"
#include "Forms.h"
#include "FullSizeClientDatabase.h"
#include "FullSizeDrugDatabase.h"
#include "PrescribingData.h"
#include "PrescriptionGenerator.h"
#include "RatioReporter.h"
#include "RecordedStatements.h"
#include "RecordingMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {
PrescriptionGenerator *g_writer = nullptr;
qint64 g_genericEntries = 0;
qint64 g_brandEntries = 0;
qint64 g_clientEntries = 0;
std::optional<RecordedStatements> g_openingQueries;

void BM_WriterOpening(benchmark::State &state)
{
    for (auto _ : state)
        g_writer->frmInit();
    // Entries put into the generic, brand and client boxes.
    state.SetItemsProcessed(state.iterations() * (g_genericEntries + g_brandEntries + g_clientEntries));
}

void BM_WriterOpening_Bare(benchmark::State &state)
{
    for (auto _ : state)
        g_openingQueries->replay();
    state.counters["queries"] = static_cast<double>(g_openingQueries->statements().size());
}

void BM_DrugListReads(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrescribingData::genericNames());
        benchmark::DoNotOptimize(PrescribingData::brandNames());
    }
    state.SetItemsProcessed(state.iterations() * (g_genericEntries + g_brandEntries));
}

void BM_ClientListRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PrescribingData::clients());
    state.SetItemsProcessed(state.iterations() * g_clientEntries);
}

BENCHMARK(BM_WriterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterOpening_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrugListReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientListRead)->Unit(benchmark::kMillisecond);

// The program folder's databases and deployment settings, and a settings key of the user's
// whose empty ClientsDBLocation names the client database of the program folder.
void layOutProgramFolder(const BenchProgramFolder &home)
{
    FullSizeDrugDatabase::write(home.filePath(QStringLiteral("QEL.mde")),
                                QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/drugdb/00-schema.sql"));
    const FullSizeClientDatabase::Rows clients = FullSizeClientDatabase::write(
        home.filePath(QStringLiteral("qelclients.mdb")),
        QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/clientdb/00-schema.sql"));
    std::printf("client database: %d clients, %d patients, %d prescriptions\n", clients.clients, clients.patients,
                clients.prescriptions);
    home.copyDeploymentSettings();
    BenchProgramFolder::useFolderClientDatabase();
}

int boxCount(const char *name)
{
    const auto *box = g_writer->findChild<QComboBox *>(QLatin1String(name));
    return box ? box->count() : -1;
}

// One opening outside the timing, recording its queries: every list is filled and the main
// window's drug chosen, or the numbers mean nothing.
bool openedAsExpected(const QString &drugName)
{
    g_openingQueries.emplace(RecordedStatements::of([] { g_writer->frmInit(); }));
    const int generic = boxCount("PGDrugComboBox");
    const int brand = boxCount("PGDrugComboBoxBrand");
    const int clients = boxCount("PGClientComboBox");
    const bool ok = generic == g_genericEntries && brand == g_brandEntries && clients == g_clientEntries
                    && g_writer->DrugChosen();
    std::printf("frmInit filled %d generic names, %d brand names and %d clients with %lld queries; drug on show "
                "\"%s\" %s\n",
                generic, brand, clients, static_cast<long long>(g_openingQueries->statements().size()),
                drugName.toUtf8().constData(), ok ? "chosen" : "-- NOT CHOSEN or lists incomplete");
    return ok;
}
}

int main(int argc, char **argv)
{
    BenchProgram program;
    program.prepare = [](BenchProgramFolder &home, RecordingMessageService &, RatioReporter &reporter) {
        reporter.setGoal("BM_WriterOpening", 3.5);
        layOutProgramFolder(home);
        const QList<PrescribingData::ListEntry> generics = PrescribingData::genericNames();
        g_genericEntries = generics.size();
        g_brandEntries = PrescribingData::brandNames().size();
        g_clientEntries = PrescribingData::clients().size();
        // A drug from the middle of the list: the type-ahead walks half of it to choose it.
        const PrescribingData::ListEntry &drug = generics.at(generics.size() / 2);
        Forms::get<FakeMainWindow>()->showDrug(static_cast<qint16>(drug.id), drug.text);
        g_writer = Forms::get<PrescriptionGenerator>();
        return openedAsExpected(drug.text);
    };
    program.release = [] { g_openingQueries.reset(); };
    return runBenchProgram(argc, argv, program);
}
