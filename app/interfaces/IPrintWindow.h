#pragma once

#include <QString>

// What the main window asks of the hidden print window (hdnBrowserForm). A Print Client Info
// Sheet button loads it and calls PrintCIS; the main window unloads it when it closes itself.
class IPrintWindow {
public:
    virtual ~IPrintWindow() = default;

    // Asks for the animal size and type, then prints the drug's client information sheet;
    // nothing is printed when the user cancels the options. The main window passes the
    // empty text as `caller`.
    virtual void PrintCIS(qint16 drugID, const QString &drugName, const QString &caller) = 0;
};
