#pragma once

#include "HelpRequest.h"
#include "ScopedOverride.h"

#include <QString>

class QWidget;

// The help engine the help launcher sends its commands to: the help window in the program,
// a recording one in tests.
class HelpEngine {
public:
    virtual ~HelpEngine() = default;

    // `file` is the help book, optionally followed by ">" and a window type ("…/dxo.chm>Main").
    // `owner` (may be null) owns the help window. Failures show nothing and raise nothing.
    virtual void HtmlHelp(QWidget *owner, const QString &file, const HelpRequest &request) = 0;

    static HelpEngine &current();

    // Installs an engine (not owned) for the life of the scope, then puts back the one that
    // was installed before (none: the help window engine).
    static HelpEngine *&installed();
    using Scope = ScopedOverride<HelpEngine *, &installed>;
};
