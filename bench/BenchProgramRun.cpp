#include "BenchProgramRun.h"

#include "BenchProgramFolder.h"
#include "Forms.h"
#include "InterfaceWindows.h"
#include "RatioReporter.h"
#include "RecordingMessageService.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

int runBenchProgram(int argc, char **argv, const BenchProgram &program)
{
    BenchProgramFolder home;
    if (!home.prepare(argc, argv))
        return 1;

    QApplication app(argc, argv);
    // As the program does at start: an area reaches another area's window by its interface.
    InterfaceWindows::serveAll();
    // A database error would show a box; here it is recorded and fails the run.
    RecordingMessageService boxes;
    int result = 1;
    try {
        RatioReporter reporter;
        if (program.prepare(home, boxes, reporter)) {
            benchmark::RunSpecifiedBenchmarks(&reporter);
            result = 0;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    benchmark::Shutdown();
    if (program.release)
        program.release();
    Forms::unloadAll();

    int unexpected = 0;
    for (const RecordingMessageService::Box &box : boxes.boxes()) {
        if (!program.expectedPrompts.contains(box.prompt)) {
            std::fprintf(stderr, "message box: %s\n", box.prompt.toUtf8().constData());
            ++unexpected;
        }
    }
    return unexpected == 0 ? result : 1;
}
