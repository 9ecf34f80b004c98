#include "CupsDestination.h"

#include "CupsJobs.h"

#include <QList>
#include <QScopeGuard>
#include <QStringList>

#include <cups/cups.h>

#include <initializer_list>
#include <memory>

namespace {

QString fromCups(const char *text) { return text ? QString::fromUtf8(text) : QString(); }

// The queue of a destination name that may carry an instance ("Front Desk/draft").
QString queueOf(const QString &printerName) { return printerName.section(QLatin1Char('/'), 0, 0); }

using OwnedDest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t *)>;
using OwnedIpp = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The destination as CUPS knows it; empty when CUPS does not know it (`cupsLastErrorString`
// then says why).
OwnedDest namedDest(const QString &printerName)
{
    const QString instance = printerName.section(QLatin1Char('/'), 1);
    const QByteArray queueName = queueOf(printerName).toUtf8();
    const QByteArray instanceName = instance.toUtf8();
    return OwnedDest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.constData(),
                                      instance.isEmpty() ? nullptr : instanceName.constData()),
                     [](cups_dest_t *d) { cupsFreeDests(1, d); });
}

QString cannotBeReached(const QString &printerName)
{
    return QStringLiteral("The printer \"%1\" cannot be reached: %2").arg(printerName, fromCups(cupsLastErrorString()));
}

// The printer's attributes `names`, asked of it directly (the destination's own list leaves
// some out); empty when the printer does not answer.
OwnedIpp printerAttributes(const cups_dest_t &dest, std::initializer_list<const char *> names)
{
    const char *uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    if (!uri)
        return OwnedIpp(nullptr, &ippDelete);
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(names.size()), nullptr, names.begin());
    return OwnedIpp(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), &ippDelete);
}

QStringList names(ipp_t *response, const char *attributeName)
{
    QStringList values;
    if (ipp_attribute_t *attribute = ippFindAttribute(response, attributeName, IPP_TAG_NAME)) {
        for (int i = 0; i < ippGetCount(attribute); ++i)
            values << fromCups(ippGetString(attribute, i, nullptr));
    }
    return values;
}

// The printer's own word on why it refuses jobs ("printer-state-message", set by
// `cupsreject -r`), "" when it gives none.
QString stateMessage(const cups_dest_t &dest)
{
    const OwnedIpp response = printerAttributes(dest, {"printer-state-message"});
    ipp_attribute_t *message =
        response ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT) : nullptr;
    return message ? fromCups(ippGetString(message, 0, nullptr)).trimmed() : QString();
}

// Whether the printer's lists of users it takes jobs from shut this user out (as `lpadmin -u`
// sets them); false when it cannot be told.
bool userShutOut(const cups_dest_t &dest)
{
    const OwnedIpp response = printerAttributes(dest, {"requesting-user-name-allowed", "requesting-user-name-denied"});
    if (!response)
        return false;
    return CupsJobs::userShutOut(names(response.get(), "requesting-user-name-allowed"),
                                 names(response.get(), "requesting-user-name-denied"), fromCups(cupsUser()))
        .value_or(false);
}

CupsJob::State stateOf(ipp_jstate_t state)
{
    switch (state) {
    case IPP_JSTATE_HELD:
        return CupsJob::State::Held;
    case IPP_JSTATE_PROCESSING:
        return CupsJob::State::Processing;
    case IPP_JSTATE_STOPPED:
        return CupsJob::State::Stopped;
    case IPP_JSTATE_CANCELED:
        return CupsJob::State::Canceled;
    case IPP_JSTATE_ABORTED:
        return CupsJob::State::Aborted;
    case IPP_JSTATE_COMPLETED:
        return CupsJob::State::Completed;
    default:
        return CupsJob::State::Pending;
    }
}

// This user's jobs on the destination's queue, ended ones too: CUPS may have printed a small
// job before it is looked for. Nothing when CUPS could not list them (`cupsLastErrorString`
// then says why).
std::optional<QList<CupsJob>> userJobs(const QString &printerName)
{
    const QByteArray queue = queueOf(printerName).toUtf8();
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    const auto release = qScopeGuard([&] { cupsFreeJobs(count, jobs); });
    QList<CupsJob> listed;
    for (int i = 0; i < count; ++i)
        listed.append({jobs[i].id, fromCups(jobs[i].title), fromCups(jobs[i].user), stateOf(jobs[i].state)});
    return listed;
}

// Why the destination takes no job now: it is not accepting jobs, with the reason its
// administrator gave; nothing when it accepts them.
std::optional<QString> notAccepting(const cups_dest_t &dest, const QString &printerName)
{
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
    if (!accepting || qstrcmp(accepting, "false") != 0)
        return std::nullopt;
    const QString message = stateMessage(dest);
    if (message.isEmpty())
        return QStringLiteral("The printer \"%1\" is not accepting jobs.").arg(printerName);
    return QStringLiteral("The printer \"%1\" is not accepting jobs: %2").arg(printerName, message);
}

// Why CUPS holds no job from a print: the destination is gone or refuses jobs now, or it does
// not take this user's jobs; else only that the job is not there.
QString missingJobReason(const QString &printerName, const QString &title)
{
    const OwnedDest dest = namedDest(printerName);
    if (!dest)
        return cannotBeReached(printerName);
    if (const std::optional<QString> refused = notAccepting(*dest, printerName))
        return *refused;
    if (userShutOut(*dest))
        return QStringLiteral("The printer \"%1\" did not take the job: Not allowed to print.").arg(printerName);
    return QStringLiteral("The printer \"%1\" did not take the job: CUPS holds no job \"%2\" of the user \"%3\".")
        .arg(printerName, title, fromCups(cupsUser()));
}

}

namespace CupsDestination {

Readiness readiness(const QString &printerName)
{
    const OwnedDest dest = namedDest(printerName);
    if (!dest)
        return {cannotBeReached(printerName)};
    if (std::optional<QString> refused = notAccepting(*dest, printerName))
        return {std::move(refused)};
    const std::optional<QList<CupsJob>> jobs = userJobs(printerName);
    if (!jobs)
        return {cannotBeReached(printerName)};
    return {std::nullopt, CupsJobs::highestId(*jobs)};
}

PrintOutcome outcome(const QString &printerName, const QString &title, int highestJobIdBefore)
{
    const std::optional<QList<CupsJob>> jobs = userJobs(printerName);
    if (!jobs)
        return PrintOutcome::failed(QStringLiteral("The printer \"%1\" did not confirm the job: %2")
                                        .arg(printerName, fromCups(cupsLastErrorString())));
    switch (CupsJobs::verdict(*jobs, highestJobIdBefore, title, fromCups(cupsUser()))) {
    case CupsJobs::Verdict::Held:
        return PrintOutcome::done();
    case CupsJobs::Verdict::Canceled:
        return PrintOutcome::failed(QStringLiteral("The job for the printer \"%1\" was canceled.").arg(printerName));
    case CupsJobs::Verdict::Aborted:
        return PrintOutcome::failed(QStringLiteral("The job for the printer \"%1\" was aborted.").arg(printerName));
    case CupsJobs::Verdict::Missing:
        break;
    }
    return PrintOutcome::failed(missingJobReason(printerName, title));
}

}
