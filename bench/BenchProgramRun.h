#pragma once

#include <QStringList>

#include <functional>

class BenchProgramFolder;
class RatioReporter;
class RecordingMessageService;

// What differs between the benchmark programs of the program's own windows and classes; the
// frame they share is runBenchProgram.
struct BenchProgram {
    // Lays out the program folder and checks that the code under measurement gives what it
    // should; false ends the run with 1 before anything is measured.
    std::function<bool(BenchProgramFolder &home, RecordingMessageService &boxes, RatioReporter &reporter)> prepare;
    // Lets go of what the program holds before its windows are unloaded.
    std::function<void()> release;
    // Prompts of message boxes that belong to the code under measurement; any other box
    // (a database error, say) fails the run.
    QStringList expectedPrompts;
};

// The folders of their own, the QApplication, message boxes recorded instead of shown, the
// benchmarks run once the set-up came out as expected, the windows unloaded at the end.
// Returns the program's exit code.
int runBenchProgram(int argc, char **argv, const BenchProgram &program);
