/*
 * Reads the support address from the deployment INI file in the program folder and accepts it only
 * as an http or https URL with a host. It opens the address in the desktop browser, and a missing
 * address or a failed open is reported in a message box.
 */
#include "OnlineSupport.h"

#include "MessageService.h"
#include "ProgramFolder.h"

#include <QDesktopServices>
#include <QSettings>

namespace OnlineSupport {

QUrl address()
{
    const QSettings deployment(ProgramFolder::filePath(QStringLiteral("dxo-deployment.ini")), QSettings::IniFormat);
    const QUrl url(deployment.value(QStringLiteral("Support/Address")).toString().trimmed(), QUrl::StrictMode);
    // Only a web page: the setting must never start a program or open a local file.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")))
        return {};
    return url;
}

void open(QWidget *owner)
{
    const QUrl url = address();
    if (url.isEmpty()) {
        MsgBox(QStringLiteral("The online support address is not set up for this installation of DXO."),
               MsgStyle::Exclamation, QStringLiteral("DXO"), owner);
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        MsgBox(QStringLiteral("No web browser could open the online support page:\r\n") + url.toString(),
               MsgStyle::Exclamation, QStringLiteral("DXO"), owner);
    }
}

}
