#pragma once

class QDialog;
class QWidget;

// Modal windows open over the window they serve: the interaction windows over one another (the
// entry viewer over the window whose list was clicked, the category viewer over the entry
// viewer, the question over the category viewer), a print's options over the window whose
// button started the print. Each exec() runs inside its opener's handler, so the chain closes
// from the innermost window out, with done(), and a window is unloaded by its opener once its
// exec() has returned.
namespace ModalChain {

enum class Placement { OverOwner, ScreenCentre };

// Shows `dialog` modally over `owner` and returns its result once it has closed.
int execOver(QDialog *dialog, QWidget *owner, Placement placement = Placement::OverOwner);

// Ends `innermost` and, going outwards through the owners, every visible modal dialog of the
// chain (a warning dialog too); stops at the first owner that is no such dialog (the
// interaction window, the prescription writer).
void closeFrom(QDialog *innermost);

}
