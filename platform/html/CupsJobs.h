#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A job as CUPS lists it.
struct CupsJob {
    // CUPS's job states, in its order.
    enum class State { Pending, Held, Processing, Stopped, Canceled, Aborted, Completed };

    int id = 0;
    QString title;
    QString owner;
    State state = State::Pending;
};

// How a print recognises, among the jobs CUPS lists, the job it handed over, and why a queue
// may have turned it down. Qt hands a printed document to CUPS without saying what became of
// it, so the print asks CUPS afterwards.
namespace CupsJobs {

// What CUPS made of a print's job: it holds it (waiting, held, stopped, printing or printed:
// it prints when it can), it canceled or aborted it (CUPS cancels a job whose document did
// not arrive whole), or it holds no such job (it turned the job down).
enum class Verdict { Held, Canceled, Aborted, Missing };

// The title of a print's job: the document's name and a random mark, so that the job is told
// apart from any other job of the same user, that document's too.
QString jobTitle(const QString &documentName);

// The highest id among `jobs`, 0 when there are none.
int highestId(const QList<CupsJob> &jobs);

// The print's job among the jobs CUPS lists after it: one of `user` (CUPS compares user names
// regardless of case) titled exactly `title`, and newer than every job CUPS listed before the
// print (ids only grow), so that an earlier job of the same title never counts.
Verdict verdict(const QList<CupsJob> &jobs, int highestIdBefore, const QString &title, const QString &user);

// Whether a queue's lists of the users it takes jobs from ("requesting-user-name-allowed", or
// else "requesting-user-name-denied": at most one is set) shut `user` out, as CUPS decides
// it: names ignore case and a "@realm" after the user's name. Nothing when the answer hangs
// on a group ("@name") or an id ("#...") that only the print server can resolve.
std::optional<bool> userShutOut(const QStringList &allowed, const QStringList &denied, const QString &user);

}
