#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// The text of one row of the interaction warning dialogs' lists: the engine's result, then
// (out of sight in the list, 145 blanks further on) the washout sentence and the patient's
// earlier prescriptions of each drug the result concerns. The list shows the first line; the
// entry viewer shows the whole text.
namespace InteractionListEntry {

// One saved prescription; a date the client database could not give shows as an empty text.
struct Prescription {
    QDate start;
    QDate end;
    bool operator==(const Prescription &) const = default;
};

// The saved prescriptions of one drug a result concerns, in the order they were saved.
struct HistoryBlock {
    QString drugName;
    QList<Prescription> prescriptions;
};

// Whether the entry says that washout periods were not observed: true of the prescription
// check, which leaves out every drug whose washout period has passed; the whole-history check
// leaves out none, so the sentence would not be true there.
enum class Washout { Included, LeftOut };

inline const QString WashoutSentence = QStringLiteral(
    "The suggested washout period for potentially interacting drugs has not been observed for this patient. "
    "Please refer to the drug info screen for more specific information.");

inline constexpr int FillerBlanks = 145;

// The result, [145 blanks, CR LF, the washout sentence,] 145 blanks, CR LF and the first
// block; a second block (drug-to-drug results) follows after an empty line. A block is
// "Previous Prescriptions for <name>:" CR LF and one line per prescription: "Start Date: ",
// the start date, "  End Date: ", the end date, CR LF. Dates in the short date form of `locale`.
QString compose(const QString &result, const QList<HistoryBlock> &blocks, Washout washout = Washout::Included,
                const QLocale &locale = QLocale());

}
