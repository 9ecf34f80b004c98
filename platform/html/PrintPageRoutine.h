#pragma once

#include "PrintOutcome.h"
#include "PrintSink.h"

#include <QString>

class HtmlView;
class QWidget;

// The print windows' print routine: prints the page in the view with the print header
// "&w&bPage &p of &P" and footer "&bPrinted By DXO", then sets the stored footer back to
// "&u&b&d" on every path (the header stays as set). A disabled print command or a failed
// print is reported in a message box; the outcome tells the caller whether pages went out.
// The print dialog and the message boxes open over `owner`, the window whose button started
// the print (without one, the print dialog over the view's window).
class PrintPageRoutine {
public:
    enum class DialogChoice {
        FromSetting, // the settings value UseDefaultPrinter decides
        Show,
        Skip,
    };

    static PrintOutcome run(HtmlView &view, DialogChoice choice, const QString &messageTitle = QStringLiteral("DXO"),
                            QWidget *owner = nullptr);

    // UseDefaultPrinter exactly "True" prints at once; any other text shows the dialog;
    // a settings key or value that cannot be read prints at once. With no printer, or none
    // made the default, the dialog opens all the same (PrintSink's rule).
    static PrintSink::Dialog dialogFromSetting();
};
