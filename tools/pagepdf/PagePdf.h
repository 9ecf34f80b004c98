#pragma once

#include "PrintOutcome.h"

#include <QString>

// Prints an HTML page from a file to a PDF file as the program lays pages out, on Letter paper
// with the print windows' margins and no header or footer: a document the program hands to
// the desktop's PDF application is then the same page on every build machine, whatever its
// locale. The PDF is written beside its target first and takes its place only when complete.
class PagePdf {
public:
    static PrintOutcome write(const QString &htmlPath, const QString &pdfPath);
};
