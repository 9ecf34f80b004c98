#include "TextBoxRules.h"

#include "ApplicationFilter.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <limits>

namespace TextBoxRules {

namespace {

const char *const AppliedProperty = "dxoTextBoxRules";
constexpr int LineEditDefaultMaxLength = 32767;

bool isUnwanted(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 && code != u'\t' && code != u'\r' && code != u'\n';
}

bool markApplied(QObject *box)
{
    if (box->property(AppliedProperty).toBool())
        return false;
    box->setProperty(AppliedProperty, true);
    return true;
}

// A line edit runs its validator on every change and takes the text the validator leaves.
class ControlCharacterValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        // Runs at every key: a long text without anything to drop is only scanned.
        if (std::any_of(input.cbegin(), input.cend(), isUnwanted)) {
            pos = static_cast<int>(withoutControlCharacters(input.left(pos)).size());
            input = withoutControlCharacters(input);
        }
        return Acceptable;
    }
};

// A document is cleaned of what an editable box was given, right after each change.
void cleanDocumentOnChange(QWidget *box, QTextDocument *document, std::function<bool()> readOnly)
{
    QObject::connect(document, &QTextDocument::contentsChange, box,
                     [document, readOnly = std::move(readOnly)](int position, int, int added) {
                         if (added <= 0 || readOnly())
                             return;
                         int end = std::min(position + added, document->characterCount());
                         for (int at = position; at < end;) {
                             if (!isUnwanted(document->characterAt(at))) {
                                 ++at;
                                 continue;
                             }
                             // The removal announces a change of its own, which adds nothing.
                             QTextCursor cursor(document);
                             cursor.setPosition(at);
                             cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
                             cursor.removeSelectedText();
                             --end;
                         }
                     });
}

// Applies the rules to every text box as soon as it is made.
class TextBoxFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A text box's constructor ends by taking drops, which it announces: the rules are in
        // force before the program sets any text. Polishing, before a widget first shows, is the
        // net for a box that would not announce it.
        const QEvent::Type type = event->type();
        if ((type == QEvent::AcceptDropsChange || type == QEvent::Polish) && watched->isWidgetType()) {
            if (auto *line = qobject_cast<QLineEdit *>(watched))
                apply(line);
            else if (auto *plain = qobject_cast<QPlainTextEdit *>(watched))
                apply(plain);
            else if (auto *rich = qobject_cast<QTextEdit *>(watched))
                apply(rich);
        }
        return QObject::eventFilter(watched, event);
    }
};

}

QString withoutControlCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isUnwanted(c))
            kept += c;
    }
    return kept;
}

void apply(QLineEdit *box)
{
    if (!markApplied(box))
        return;
    if (box->maxLength() == LineEditDefaultMaxLength)
        box->setMaxLength(std::numeric_limits<int>::max());
    if (!box->validator())
        box->setValidator(new ControlCharacterValidator(box));
}

void apply(QPlainTextEdit *box)
{
    if (!markApplied(box))
        return;
    cleanDocumentOnChange(box, box->document(), [box] { return box->isReadOnly(); });
}

void apply(QTextEdit *box)
{
    if (!markApplied(box))
        return;
    cleanDocumentOnChange(box, box->document(), [box] { return box->isReadOnly(); });
}

void installOnApplication()
{
    installApplicationFilterOnce<TextBoxFilter>();
}

}
