#pragma once

class HtmlView;
class QWidget;

// Print Drug Info: prints the monograph frame (frame 1) of the Drug Info pane through the
// view's print command, with the print header and footer of the page setup, and puts the
// stored footer back afterwards.
//
// An error before the print command is queried (no settings key, no monograph frame) reaches
// the caller. From the query on, a disabled command shows "The Print command is currently
// disabled." and any error "Print command Error: " with its description, both titled "DXO".
class DrugInfoPrint {
public:
    static void run(HtmlView &drugInfoPane, QWidget *owner);
};
