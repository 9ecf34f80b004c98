// KORMOVE: points DXO at another client database file. No arguments, no window of its own
// beyond the file dialog and the message boxes; the exit code is 0 unless a chosen location
// could not be recorded.
#include "QtMessageService.h"
#include "frmClientsDBLocation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtMessageService messageBoxes;
    const MessageService::Scope showBoxes(&messageBoxes);
    frmClientsDBLocation window;
    return window.Load();
}
