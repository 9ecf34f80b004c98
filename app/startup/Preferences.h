#pragma once

#include <QList>
#include <QString>

// The five on/off preferences of the settings key, in the order the preferences dialog shows,
// reads and writes them, with the caption of each one's check box.
namespace Preferences {

struct Preference {
    QString flag;     // value of the settings key
    QString checkBox; // objectName in the preferences dialog
    QString caption;
};

const QList<Preference> &all();
// The check-box caption of a flag; empty for a name that is not a preference.
QString captionOf(const QString &flag);

// The text shown after a reminder was switched off, naming the check box that turns it on again.
QString reminderHint(const QString &caption);

}
