#pragma once

#include "PrintOutcome.h"

#include <QString>

#include <optional>

// What the printing system (CUPS) says about a destination and about the job a print handed
// to it. Qt hands a printed document to CUPS without looking at the answer; a print counts as
// printed only when CUPS lists the job it submitted. Every question goes to the server that
// prints go to (the calling thread's connection to the default server, which Qt's print
// engine submits through too).
namespace CupsDestination {

// Before a print: why the destination cannot take a job now (unknown to CUPS, not accepting
// jobs, with the reason its administrator gave, or its jobs cannot be listed); else the highest
// id among this user's jobs on its queue, active and ended, which the print's own job will
// exceed. `printerName` may carry an instance ("Front Desk/draft").
struct Readiness {
    std::optional<QString> refusal;
    int highestJobId = 0;
};
Readiness readiness(const QString &printerName);

// After a print that handed its document over under the job title `title`: Printed when CUPS
// holds the job (a job of this user with that title, newer than `highestJobIdBefore`, not
// canceled or aborted, still queued or already done); else Failed with why the print did not
// arrive, in CUPS's words where the destination gives them (unknown, not accepting jobs, not
// taking this user's jobs).
PrintOutcome outcome(const QString &printerName, const QString &title, int highestJobIdBefore);

}
