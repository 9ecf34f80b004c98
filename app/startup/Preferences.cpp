/*
 * Builds the fixed list of on/off preferences once, pairing each settings flag name with its check
 * box's object name and caption. Two texts are derived from that list: a flag's caption, found by
 * a linear search, and the hint shown after a reminder is switched off. Callers chain the two, as
 * reminderHint(captionOf(flag)).
 */
#include "Preferences.h"

#include "SettingsDefaults.h"

namespace Preferences {

const QList<Preference> &all()
{
    using namespace SettingsDefaults;
    // A function-local static is built on the first call only, and every later call returns a
    // reference to this same list, so its order is the order every caller sees.
    static const QList<Preference> preferences = {
        {UseDefaultPrinter, QStringLiteral("chkDefaultPrinter"),
         QStringLiteral("Always use my default printer to print DXO Client Info, Consent Forms, and Prescriptions")},
        {ShowCommentsReminder, QStringLiteral("chkCommentReminder"),
         QStringLiteral("If comments exist for the drug I have selected, ALWAYS show me a reminder to view them.")},
        {ShowPrintNoSaveReminder, QStringLiteral("chkPrescriptionReminder"),
         QStringLiteral("If I request to print a prescription without saving, ALWAYS remind me that a record "
                        "will not exist.")},
        {ShowCancelShowDrug, QStringLiteral("chkShowCancelShowDrug"),
         QStringLiteral("If I request to show drug information from within the Drug Interaction System, ALWAYS "
                        "remind me that my windows will close.")},
        {NoInteractionsNotice, QStringLiteral("chkNoInteractionsNotice"),
         QStringLiteral("Show a message when the Interaction Warning System doesn't find any interactions with "
                        "the drug being prescribed.")},
    };
    return preferences;
}

QString captionOf(const QString &flag)
{
    for (const Preference &preference : all()) {
        if (preference.flag == flag)
            return preference.caption;
    }
    // An unknown flag gives an empty caption, and the hint built from it then quotes an empty
    // name.
    return {};
}

QString reminderHint(const QString &caption)
{
    // The backslash is doubled only for C++, so the text reads Options\App Settings; the caption
    // follows on a new line in single quotes.
    return QStringLiteral("To begin showing this message again, go to Options\\App Settings and click the check "
                          "box marked\n'")
        + caption + QStringLiteral("'");
}

}
