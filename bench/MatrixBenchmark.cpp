// The interaction window's "Update Results" over ten drugs on a drug database of real size,
// beside the checker alone (BM_Interaxiom/10, as in dxo_bench_interactions) and the same
// look-ups as bare SQLite queries, so the window's own share can be read off. Run by
// scripts/bench.
#include "BareInterax.h"
#include "ClassCode.h"
#include "BenchProgramFolder.h"
#include "BenchProgramRun.h"
#include "Forms.h"
#include "FullSizeDrugDatabase.h"
#include "IInterax.h"
#include "InteractionMatrix.h"
#include "ObjectFactory.h"
#include "ProgressLabel.h"
#include "RatioReporter.h"
#include "RecordingMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {
constexpr int DrugCount = 10;
QString g_database;
InteractionMatrix *g_matrix = nullptr;
QPushButton *g_update = nullptr;

// The window's check as the user runs it: the click, the engine with the window's progress
// label, the three lists filled, and the closing message (answered at once).
void BM_MatrixUpdate(benchmark::State &state)
{
    for (auto _ : state)
        g_update->click();
}

void BM_Interaxiom(benchmark::State &state)
{
    const std::unique_ptr<IInterax> checker = ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom"));
    const QList<qint16> drugs = FullSizeDrugDatabase::sampleDrugs(static_cast<int>(state.range(0)));
    MemoryProgressLabel label;
    for (auto _ : state) {
        QList<qint16> ids = drugs;
        qint16 n = 0;
        label.setCaption(QString());
        checker->Interax(ids, n, &label, MakeClassCode(ids.at(0)));
        benchmark::DoNotOptimize(checker->InteraxDrugRslt());
    }
}

// The yardstick of both: the same look-ups as bare queries on one open connection.
void runBare(benchmark::State &state)
{
    BareInterax bare(g_database);
    const QList<qint16> drugs = FullSizeDrugDatabase::sampleDrugs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QList<qint16> ids = drugs;
        bare.check(ids, false);
        benchmark::DoNotOptimize(bare.drugLines);
    }
}
void BM_Interaxiom_Bare(benchmark::State &state) { runBare(state); }
void BM_MatrixUpdate_Bare(benchmark::State &state) { runBare(state); }

BENCHMARK(BM_MatrixUpdate)->Arg(DrugCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixUpdate_Bare)->Arg(DrugCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interaxiom)->Arg(DrugCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interaxiom_Bare)->Arg(DrugCount)->Unit(benchmark::kMillisecond);

QListWidget *resultList(int n)
{
    return g_matrix->findChild<QListWidget *>(QStringLiteral("List%1").arg(n));
}

qsizetype nonEmpty(const QStringList &lines)
{
    return std::count_if(lines.cbegin(), lines.cend(), [](const QString &line) { return !line.isEmpty(); });
}

// The window as the main window leaves it, the ten sampled drugs picked from the boxes'
// lists, and one check outside the timing that must find the lines the bare queries find.
bool preparedAsExpected(RecordingMessageService &boxes)
{
    g_matrix = Forms::get<InteractionMatrix>();
    g_matrix->popLists();
    g_matrix->frmInit(QString());
    g_matrix->show();
    const QList<qint16> drugs = FullSizeDrugDatabase::sampleDrugs(DrugCount);
    for (int i = 0; i < DrugCount; ++i) {
        auto *box = g_matrix->findChild<QComboBox *>(QStringLiteral("Combo_%1").arg(i));
        const int entry = box ? box->findData(drugs.at(i)) : -1;
        if (entry < 0) {
            std::fprintf(stderr, "drug %d is not in box %d\n", drugs.at(i), i + 1);
            return false;
        }
        box->setCurrentIndex(entry);
        Q_EMIT box->activated(entry);
    }
    g_update = g_matrix->findChild<QPushButton *>(QStringLiteral("cmdUpdate"));
    g_update->click();

    QList<qint16> ids = drugs;
    BareInterax bare(g_database);
    bare.check(ids, false);
    const bool same = resultList(1)->count() == nonEmpty(bare.generalLines)
                      && resultList(2)->count() == nonEmpty(bare.drugLines)
                      && resultList(3)->count() == nonEmpty(bare.categoryLines);
    const bool completed = boxes.boxes().size() == 1
                           && boxes.boxes().first().prompt == QStringLiteral("Interaction Check Complete");
    std::printf("Update Results over %d drugs: %d general, %d drug and %d category rows%s%s\n", DrugCount,
                resultList(1)->count(), resultList(2)->count(), resultList(3)->count(),
                same ? "" : " -- DIFFERENT from the bare queries", completed ? "" : " -- the check did not complete");
    boxes.clear();
    return same && completed;
}
}

int main(int argc, char **argv)
{
    BenchProgram program;
    program.prepare = [](BenchProgramFolder &home, RecordingMessageService &boxes, RatioReporter &) {
        // The generated database and the deployment settings in a program folder of their own.
        g_database = home.filePath(QStringLiteral("QEL.mde"));
        FullSizeDrugDatabase::write(g_database,
                                    QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/drugdb/00-schema.sql"));
        home.copyDeploymentSettings();
        return preparedAsExpected(boxes);
    };
    // Every click ends with the one closing message.
    program.expectedPrompts = {QStringLiteral("Interaction Check Complete")};
    return runBenchProgram(argc, argv, program);
}
