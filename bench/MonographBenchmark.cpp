// Showing a drug's monograph in the main window (ShowDrugByGeneric_Name, offscreen) on drug and
// client databases of real size, beside the queries of one display run as bare SQLite statements
// on open connections, and the reading alone through the query classes (MonographReader), so
// the share of the queries, of the query classes and of the window can be read off. Run by
// scripts/bench.
#include "BenchProgramFolder.h"
#include "BenchProgramRun.h"
#include "ClassCode.h"
#include "DxoSettingsKey.h"
#include "Forms.h"
#include "FullSizeClientDatabase.h"
#include "FullSizeDrugDatabase.h"
#include "IDrugByDrug.h"
#include "MonographReader.h"
#include "ObjectFactory.h"
#include "QELInterfaceMain.h"
#include "RatioReporter.h"
#include "RecordedStatements.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"
#include "SettingsSetup.h"
#include "VariantConvert.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {
// A drug from the middle of the database, with rows in every topic.
constexpr qint16 ShownDrug = 752;

QELInterfaceMain *g_main = nullptr;
QString g_drugName;
std::optional<RecordedStatements> g_queries;

void BM_ShowDrugByGeneric_Name(benchmark::State &state)
{
    for (auto _ : state)
        g_main->ShowDrugByGeneric_Name(g_drugName);
}

void BM_MonographRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MonographReader::read(g_drugName));
}

void BM_ShowDrugByGeneric_Name_Bare(benchmark::State &state)
{
    for (auto _ : state)
        g_queries->replay();
    state.counters["queries"] = static_cast<double>(g_queries->statements().size());
}

BENCHMARK(BM_ShowDrugByGeneric_Name)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonographRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowDrugByGeneric_Name_Bare)->Unit(benchmark::kMillisecond);

// The program folder's databases, page templates and deployment settings, and the settings
// key as the start-up prepares it, with no comments reminder (every generated drug has
// comments, and the reminder is a modal window).
void layOutProgramFolder(const BenchProgramFolder &home)
{
    FullSizeDrugDatabase::write(home.filePath(QStringLiteral("QEL.mde")),
                                QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/drugdb/00-schema.sql"));
    FullSizeClientDatabase::write(home.filePath(QStringLiteral("qelclients.mdb")),
                                  QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/clientdb/00-schema.sql"));
    home.copyDeploymentSettings();
    for (const char *page : {"parent.htm", "monokey.htm", "monograph.htm", "clientinfo.htm"}) {
        if (!QFile::copy(QStringLiteral(DXO_BENCH_PROGRAM_DIR "/") + QLatin1String(page),
                         home.filePath(QLatin1String(page))))
            throw std::runtime_error(std::string("cannot copy the page ") + page);
    }
    SettingsSetup().PrepareSettingsKey();
    BenchProgramFolder::useFolderClientDatabase();
    RegistryComponent::shared().KeyFromPath(DxoSettingsKey::userPath()).Values().Add(
        QStringLiteral("ShowCommentsReminder"), QStringLiteral("False"));
}

QString genericNameOf(qint16 drug)
{
    auto query = ObjectFactory::createAs<IDrugByDrug>(QStringLiteral("KORMONO.DrugByDrug"));
    query->setDrugID(drug);
    query->createRS(MakeClassCode(drug));
    const QString name = VariantConvert::toTextOrEmpty(query->qrs()->value(QStringLiteral("Generic_Name")));
    query->cleanup();
    return name;
}

// One display outside the timing, recording its queries: the drug must be on show, or the
// numbers mean nothing.
bool shownAsExpected()
{
    g_main = Forms::get<QELInterfaceMain>();
    g_main->Load();
    g_drugName = genericNameOf(ShownDrug);
    g_queries.emplace(RecordedStatements::of([] { g_main->ShowDrugByGeneric_Name(g_drugName); }));
    const auto *current = g_main->findChild<QLabel *>(QStringLiteral("txtCurrentDrug"));
    const bool shown = current && current->text() == g_drugName;
    std::printf("ShowDrugByGeneric_Name(\"%s\"): %lld queries%s\n", g_drugName.toUtf8().constData(),
                static_cast<long long>(g_queries->statements().size()), shown ? "" : " -- the drug is NOT ON SHOW");
    return shown && !g_queries->statements().isEmpty();
}
}

int main(int argc, char **argv)
{
    BenchProgram program;
    program.prepare = [](BenchProgramFolder &home, RecordingMessageService &, RatioReporter &reporter) {
        layOutProgramFolder(home);
        reporter.compareWith("BM_MonographRead", "BM_ShowDrugByGeneric_Name_Bare");
        reporter.setGoal("BM_MonographRead", 1.5);
        reporter.setGoal("BM_ShowDrugByGeneric_Name", 3.5);
        return shownAsExpected();
    };
    program.release = [] { g_queries.reset(); };
    return runBenchProgram(argc, argv, program);
}
