#pragma once

#include <QString>

#include <optional>

// What the printing system (CUPS) says about a destination and about the job a print handed
// to it. Qt hands a printed document to CUPS without looking at the answer; a print counts as
// printed only when CUPS lists the job it submitted. Every question goes to the server that
// prints go to (the calling thread's connection to the default server, which Qt's print
// engine submits through too).
namespace CupsDestination {

// Why the destination cannot take a job now (unknown to CUPS, or not accepting jobs, with
// the reason its administrator gave); nothing when it takes jobs. `printerName` may carry an
// instance ("Front Desk/draft").
std::optional<QString> refusal(const QString &printerName);

// Before a print: the highest id among this user's jobs on the destination's queue, active
// and ended; `error` says why CUPS could not list them.
struct JobsBefore {
    int highestId = 0;
    std::optional<QString> error;
};
JobsBefore jobsBefore(const QString &printerName);

// After a print that handed its document over under the job title `title`: nothing when CUPS
// holds the job (a job of this user with that title, newer than `highestIdBefore`, not
// canceled or aborted, still queued or already done); else why the print did not arrive, in
// CUPS's words where the destination gives them (unknown, not accepting jobs, not taking this
// user's jobs).
std::optional<QString> jobFailure(const QString &printerName, const QString &title, int highestIdBefore);

}
