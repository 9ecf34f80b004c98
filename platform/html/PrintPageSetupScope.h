#pragma once

// While a print runs, the page setup carries the print header ("&w&bPage &p of &P") and
// footer ("&bPrinted By DXO"); on every way out the footer goes back to "&u&b&d". Writes are
// best effort: a missing page-setup key leaves the page setup as it is.
class PrintPageSetupScope {
public:
    PrintPageSetupScope();
    ~PrintPageSetupScope();
    PrintPageSetupScope(const PrintPageSetupScope &) = delete;
    PrintPageSetupScope &operator=(const PrintPageSetupScope &) = delete;
};
