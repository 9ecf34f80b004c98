#pragma once

class HtmlView;
class QWidget;

// Print Drug Info: prints the monograph frame (frame 1) of the Drug Info pane through the
// view's print command. Unlike the print windows it sets no header or footer: the pages carry
// those of the page setup as the user keeps them, and the page setup is neither read into
// nor written.
//
// An error before the print command is queried (no settings key, no monograph frame) reaches
// the caller. From the query on, a disabled command shows "The Print command is currently
// disabled." and any error "Print command Error: " with its description, both titled "DXO".
class DrugInfoPrint {
public:
    static void run(HtmlView &drugInfoPane, QWidget *owner);
};
