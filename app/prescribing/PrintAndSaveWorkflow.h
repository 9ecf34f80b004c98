#pragma once

#include "PrintOutcome.h"

#include <QString>

#include <functional>

// The prescription writer's print and save (Command4) and print without saving (Command5) as
// a procedure over steps the writer hands in: the windows, the check, the print and the insert
// stay the writer's; the order, and when a prescription may be stored, live here.
//
// It fails closed: the prescription is stored only after a Printed print, and only when the
// warnings were answered with an explicit Continue (or there were none, or no check ran). A
// failed insert offers Retry until it is stored or given up; a stored prescription is never
// stored again.
class PrintAndSaveWorkflow {
public:
    // Cancel first: an answer nobody gave (a value-initialised one) is a Cancel. Only
    // Continue goes on; at the Retry question Continue means Retry.
    enum class Answer { Cancel, Continue };

    // What the interaction check found.
    enum class Found {
        NotChecked, // the history holds no other drug
        Nothing,
        Warnings,
    };

    enum class Outcome {
        Refused,          // a field or the end date was refused; nothing was checked or printed
        GivenUp,          // the warnings or the reminder were not answered with Continue
        NotPrinted,       // the print was cancelled or failed; nothing was stored
        Printed,          // printed without saving
        Stored,           // printed and stored
        PrintedNotStored, // printed, and the insert was given up after it failed
    };

    struct Steps {
        // Print and save.
        std::function<bool()> fieldsFilled;               // false: it has said which field is empty
        std::function<void(const QString &)> progress;    // the writer's progress caption
        std::function<bool()> workOutEndDate;             // false: it has said why there is none
        std::function<Found()> check;
        std::function<Answer()> askAtWarnings;
        std::function<void()> nothingFound;               // the notice, when it is switched on
        std::function<bool()> store;                      // false: nothing was stored
        std::function<Answer()> offerRetry;
        // Print without saving.
        std::function<Answer()> askBeforePrintingWithoutSaving;
        // Both.
        std::function<PrintResult()> print;
    };

    static inline const QString CalculatingInteractions = QStringLiteral("Calculating Interactions ");

    explicit PrintAndSaveWorkflow(Steps steps);

    // Command4. The progress reads CalculatingInteractions from the end date on and is empty
    // again before the print and whichever way the procedure ends, a thrown error too.
    Outcome printAndSave() const;
    // Command5: nothing is checked or stored.
    Outcome printWithoutSaving() const;

private:
    Steps m_steps;
};
