#pragma once

#include <QMarginsF>
#include <QString>

// The page setup every print takes its header, footer and margins from, kept in the settings
// store under the browser's page-setup key: text values `header`, `footer` and the four
// margins in inches ("0.500000").
struct PageSetupValues {
    QString header;
    QString footer;
    QMarginsF marginsInches; // left, top, right, bottom
};

class PageSetup {
public:
    static const QString KeyPath;
    static const QString DefaultHeader;     // "&w&bPage &p of &P"
    static const QString DefaultFooter;     // "&u&b&d"
    static const QString PrintHeader;       // what the print routines write before a print
    static const QString PrintFooter;       // "&bPrinted By DXO"
    static const QString DefaultMargin;     // "0.500000"

    // The values as they stand now; a missing key or value, or a margin that does not read as
    // a number of inches, gives the default for that value.
    static PageSetupValues current();

    // Write one value of the existing key; an error when the key or the value is missing.
    static void setHeader(const QString &codes);
    static void setFooter(const QString &codes);

    // Creates the key with its six default values when it does not exist (footer, header,
    // then the margins bottom, left, right, top); an existing key is left as it is.
    // True when it created the key.
    static bool createDefaultsIfMissing();

    // "0.500000" gives 0.5; text that is not a sensible margin gives -1.
    static double parseInches(const QString &text);
};
