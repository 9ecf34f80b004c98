/*
 * Sets header and footer on construction and restores only the footer on destruction, each write
 * ignoring a DxoError.
 */
#include "PrintPageSetupScope.h"

#include "DxoError.h"
#include "PageSetup.h"

namespace {
void trySet(void (*setter)(const QString &), const QString &codes)
{
    // The error is swallowed so that one failed write neither stops the next nor escapes the
    // destructor.
    try {
        setter(codes);
    } catch (const DxoError &) {
    }
}
}

PrintPageSetupScope::PrintPageSetupScope()
{
    trySet(&PageSetup::setHeader, PageSetup::PrintHeader);
    trySet(&PageSetup::setFooter, PageSetup::PrintFooter);
}

PrintPageSetupScope::~PrintPageSetupScope()
{
    trySet(&PageSetup::setFooter, PageSetup::DefaultFooter);
}
