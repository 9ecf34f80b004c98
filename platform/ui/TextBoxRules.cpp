#include "TextBoxRules.h"

#include "ApplicationFilter.h"
#include "BoxText.h"
#include "DocumentInsertions.h"
#include "LineEditInsertions.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace TextBoxRules {

namespace {

const char *const AppliedProperty = "dxoTextBoxRules";
constexpr int LineEditDefaultMaxLength = 32767;

bool markApplied(QObject *box)
{
    if (box->property(AppliedProperty).toBool())
        return false;
    box->setProperty(AppliedProperty, true);
    return true;
}

// A line edit runs its validator on every change and takes the text the validator leaves; it
// then forgets its undo history. What the user pastes or drops is cleaned before it goes in
// (LineEditInsertions); the validator cleans what the program sets.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        // Runs at every key: a long text without anything to change is only scanned.
        if (std::any_of(input.cbegin(), input.cend(), BoxText::changesInOneLine)) {
            pos = static_cast<int>(BoxText::forOneLineBox(input.left(pos)).size());
            input = BoxText::forOneLineBox(input);
        }
        return Acceptable;
    }
};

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

void apply(QLineEdit *box)
{
    if (!markApplied(box))
        return;
    if (box->maxLength() == LineEditDefaultMaxLength)
        box->setMaxLength(std::numeric_limits<int>::max());
    if (box->validator())
        return;
    auto *rule = new OneLineValidator(box);
    box->setValidator(rule);
    new LineEditInsertions(box, rule);
}

void apply(QPlainTextEdit *box)
{
    if (!markApplied(box))
        return;
    cleanDocumentInsertions(box, box->document(), [box] { return box->isReadOnly(); });
}

void apply(QTextEdit *box)
{
    if (!markApplied(box))
        return;
    cleanDocumentInsertions(box, box->document(), [box] { return box->isReadOnly(); });
}

void installOnApplication()
{
    installApplicationFilterOnce<TextBoxFilter>();
}

}
