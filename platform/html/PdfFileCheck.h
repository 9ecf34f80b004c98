#pragma once

#include <QString>

#include <optional>

// Whether a PDF file that a print wrote holds the whole document. Qt's PDF writer does not
// report failed writes: a full disk or a device that takes nothing leaves a short or empty
// file behind a print that looks done. A complete file ends with the cross-reference offset
// and "%%EOF", and that offset points at the cross-reference table, so a file cut anywhere
// (or missing a piece in the middle) is caught.
namespace PdfFileCheck {

// Why the file at `path` is not a complete PDF document; nothing when it is.
std::optional<QString> incomplete(const QString &path);

}
