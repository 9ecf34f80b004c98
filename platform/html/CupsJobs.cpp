/*
 * Pure helpers with no calls to CUPS. jobTitle makes a distinct title before the print, highestId
 * records the id baseline, and afterwards verdict matches a listed job against both while
 * userShutOut judges a queue's user lists.
 */
#include "CupsJobs.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

bool namesUser(const QString &entry, const QString &user)
{
    return entry.compare(user, Qt::CaseInsensitive) == 0;
}

bool namesGroupOrId(const QString &entry)
{
    return entry.startsWith(QLatin1Char('@')) || entry.startsWith(QLatin1Char('#'));
}

// Whether `list` names `user`; nothing when it does not, but names a group or id that might
// hold the user.
std::optional<bool> lists(const QStringList &list, const QString &user)
{
    if (std::any_of(list.begin(), list.end(), [&user](const QString &entry) { return namesUser(entry, user); }))
        return true;
    if (std::any_of(list.begin(), list.end(), namesGroupOrId))
        return std::nullopt;
    return false;
}

}

namespace CupsJobs {

QString jobTitle(const QString &documentName)
{
    // The mark is a random 32-bit number as eight zero-padded hex digits: 255 gives "[000000ff]".
    const QString mark = QStringLiteral("[%1]").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return documentName.isEmpty() ? mark : documentName + QLatin1Char(' ') + mark;
}

int highestId(const QList<CupsJob> &jobs)
{
    int highest = 0;
    for (const CupsJob &job : jobs)
        highest = std::max(highest, job.id);
    return highest;
}

Verdict verdict(const QList<CupsJob> &jobs, int highestIdBefore, const QString &title, const QString &user)
{
    const auto ours = std::find_if(jobs.begin(), jobs.end(), [&](const CupsJob &job) {
        // The first match in list order decides, and an id at or below the baseline never matches:
        // with baseline 12, a job 12 of the same title and user is ignored.
        return job.id > highestIdBefore && job.title == title && namesUser(job.owner, user);
    });
    if (ours == jobs.end())
        return Verdict::Missing;
    switch (ours->state) {
    case CupsJob::State::Canceled:
        return Verdict::Canceled;
    case CupsJob::State::Aborted:
        return Verdict::Aborted;
    default:
        return Verdict::Held;
    }
}

std::optional<bool> userShutOut(const QStringList &allowed, const QStringList &denied, const QString &user)
{
    // A realm is dropped before comparing, so "ann@CORP" is checked as "ann".
    const QString name = user.section(QLatin1Char('@'), 0, 0);
    if (!allowed.isEmpty()) {
        const std::optional<bool> listed = lists(allowed, name);
        // A non-empty allow list decides alone: listed lets in, unlisted shuts out, and unknown
        // stays unknown without the deny list being read.
        return listed ? std::optional<bool>(!*listed) : std::nullopt;
    }
    return lists(denied, name);
}

}
