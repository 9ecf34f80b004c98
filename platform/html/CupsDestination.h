#pragma once

#include <QString>

#include <optional>

// What the printing system (CUPS) says about a destination and about the last job handed to
// it. Qt hands a printed document to CUPS without looking at the answer; these read it, so a
// print counts as printed only when the destination took the job.
namespace CupsDestination {

// Why the destination cannot take a job now (unknown to CUPS, or not accepting jobs, with
// the reason its administrator gave); nothing when it takes jobs. `printerName` may carry an
// instance ("Front Desk/draft").
std::optional<QString> refusal(const QString &printerName);

// CUPS's answer to the last request of the calling thread, when that answer was an error:
// after a print to a destination, the submission of its job. Nothing after a success.
std::optional<QString> lastRequestError();

}
