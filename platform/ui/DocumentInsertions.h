#pragma once

#include <functional>

class QObject;
class QTextDocument;

// Cleans what comes into the document of an editable multi-line box (BoxText::inMultiLineBox:
// stray control characters dropped, separators made line breaks) as part of the edit that put it
// there: the cleaning joins the insertion's undoable step, so Ctrl+Z takes the whole insertion
// back and redo puts it back cleaned. A paste, a drop and the program's insertions are each one
// step of the document; typing brings in nothing to clean. Nothing is cleaned while `readOnly`
// answers true. Lives as long as `context`.
void cleanDocumentInsertions(QObject *context, QTextDocument *document, std::function<bool()> readOnly);
