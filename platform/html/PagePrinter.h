#pragma once

#include "PageSetup.h"
#include "PrintOutcome.h"

#include <QDateTime>
#include <QString>

class QPrinter;
class QTextDocument;

// Lays a document out on the printer's pages inside the page-setup margins and paints the
// page-setup header above and footer below the text of every page. Each page paints only
// the lines that lie wholly on it: a line of one page is never printed again, hidden, on the
// next, where search and copy would find it twice.
class PagePrinter {
public:
    static PrintOutcome print(QPrinter &printer, const QTextDocument &document, const PageSetupValues &setup,
                              const QString &title, const QString &url,
                              const QDateTime &printedAt = QDateTime::currentDateTime());
};
