#include "CupsDestination.h"

#include <cups/cups.h>

#include <memory>

namespace {

QString fromCups(const char *text) { return text ? QString::fromUtf8(text) : QString(); }

// The printer's own word on why it refuses jobs ("printer-state-message", set by
// `cupsreject -r`), "" when it gives none.
QString stateMessage(const char *printerUri)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                                &ippDelete);
    if (!response)
        return QString();
    ipp_attribute_t *message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    return message ? fromCups(ippGetString(message, 0, nullptr)).trimmed() : QString();
}

}

namespace CupsDestination {

std::optional<QString> refusal(const QString &printerName)
{
    const QString queue = printerName.section(QLatin1Char('/'), 0, 0);
    const QString instance = printerName.section(QLatin1Char('/'), 1);
    const QByteArray queueName = queue.toUtf8();
    const QByteArray instanceName = instance.toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.constData(),
                                         instance.isEmpty() ? nullptr : instanceName.constData());
    if (!dest)
        return QStringLiteral("The printer \"%1\" cannot be reached: %2").arg(printerName, fromCups(cupsLastErrorString()));
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t *)> owned(dest, [](cups_dest_t *d) { cupsFreeDests(1, d); });

    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (!accepting || qstrcmp(accepting, "false") != 0)
        return std::nullopt;
    const char *uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    const QString message = uri ? stateMessage(uri) : QString();
    if (message.isEmpty())
        return QStringLiteral("The printer \"%1\" is not accepting jobs.").arg(printerName);
    return QStringLiteral("The printer \"%1\" is not accepting jobs: %2").arg(printerName, message);
}

std::optional<QString> lastRequestError()
{
    const ipp_status_t status = cupsLastError();
    if (status >= IPP_STATUS_OK && status < IPP_STATUS_ERROR_BAD_REQUEST)
        return std::nullopt;
    return fromCups(cupsLastErrorString());
}

}
