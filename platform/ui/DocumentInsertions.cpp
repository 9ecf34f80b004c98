#include "DocumentInsertions.h"

#include "BoxText.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

void cleanDocumentInsertions(QObject *context, QTextDocument *document, std::function<bool()> readOnly)
{
    QObject::connect(
        document, &QTextDocument::contentsChange, context,
        [document, readOnly = std::move(readOnly)](int position, int, int added) {
            // An undo or redo announces its change when it is done, the document then as clean
            // as it was: the scan finds nothing.
            if (added <= 0 || readOnly())
                return;
            QTextCursor cursor(document);
            bool editing = false;
            int end = std::min(position + added, document->characterCount());
            for (int at = position; at < end; ++at) {
                const QChar c = document->characterAt(at);
                const std::optional<QChar> held = BoxText::inMultiLineBox(c);
                if (held == c)
                    continue;
                // Made while the document announces its change, these edits are not announced
                // again: the handler does not see its own work.
                if (!editing) {
                    cursor.joinPreviousEditBlock();
                    editing = true;
                }
                cursor.setPosition(at);
                cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
                if (!held) {
                    cursor.removeSelectedText();
                    --at;
                    --end;
                } else {
                    cursor.insertText(QString(*held)); // a line break: a paragraph break in its place
                }
            }
            if (editing)
                cursor.endEditBlock();
        });
}
