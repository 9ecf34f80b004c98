#pragma once

#include <QString>

// What became of a print. Only Printed means that the pages arrived: the printing system took
// the job, or the whole PDF file was written. A cancelled dialog or a failure (a queue that
// refuses jobs, a job turned down, a file cut short) never counts as printed.
enum class PrintResult { Printed, Cancelled, Failed };

struct PrintOutcome {
    PrintResult result = PrintResult::Failed;
    QString description; // why it failed; empty otherwise

    bool printed() const { return result == PrintResult::Printed; }

    static PrintOutcome done() { return {PrintResult::Printed, {}}; }
    static PrintOutcome cancelled() { return {PrintResult::Cancelled, {}}; }
    static PrintOutcome failed(const QString &why) { return {PrintResult::Failed, why}; }
};
