#pragma once

#include "ScopedOverride.h"

#include <QString>

#include <functional>

class QWidget;

// The prescription sheet's print, as print-and-save and print-without-saving ask for it: true
// only when the page was printed (a cancelled option dialog, a cancelled print dialog or a
// failed print give false). Tests put a job of their own in its place.
namespace PrescriptionPrint {

using Job = std::function<bool(qint16 drugID, const QString &genName)>;

// Loads the hidden print window and prints through it, its dialogs over `startingWindow` (the
// window whose button started the print), or runs the job a scope installed.
bool print(QWidget *startingWindow, qint16 drugID, const QString &genName);

// The job a scope installed; empty for the print window.
Job &installed();
// Makes a job the print for the life of the scope, then puts back the one before.
using Scope = ScopedOverride<Job, &installed>;

}
