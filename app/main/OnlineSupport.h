#pragma once

#include <QUrl>

class QWidget;

// The maker's online support page: its address is a setting of the deployment (Address in
// the [Support] section of the program folder's dxo-deployment.ini), opened in the
// platform's web browser.
namespace OnlineSupport {

// The address, or an empty URL when the setting is missing or is not an http(s) address.
QUrl address();
// Opens the page; says so in a message box when there is no address or no browser took it.
void open(QWidget *owner = nullptr);

}
