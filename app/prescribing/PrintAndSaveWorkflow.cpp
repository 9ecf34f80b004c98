#include "PrintAndSaveWorkflow.h"

#include <QScopeGuard>

PrintAndSaveWorkflow::PrintAndSaveWorkflow(Steps steps)
    : m_steps(std::move(steps))
{
}

PrintAndSaveWorkflow::Outcome PrintAndSaveWorkflow::printAndSave() const
{
    if (!m_steps.fieldsFilled())
        return Outcome::Refused;

    m_steps.progress(CalculatingInteractions);
    // Whichever way the procedure ends (a refusal, a cancel, an error), the progress goes; the
    // print may have written to it too.
    const auto emptied = qScopeGuard([this] { m_steps.progress(QString()); });
    if (!m_steps.workOutEndDate())
        return Outcome::Refused;

    switch (m_steps.check()) {
    case Found::Warnings:
        // Anything but an explicit Continue abandons the prescription.
        if (m_steps.askAtWarnings() != Answer::Continue)
            return Outcome::GivenUp;
        break;
    case Found::Nothing:
        m_steps.nothingFound();
        break;
    case Found::NotChecked:
        break;
    }
    m_steps.progress(QString());

    if (m_steps.print() != PrintResult::Printed)
        return Outcome::NotPrinted;
    // The printout must not stand without its row, or the next check would miss this drug.
    while (!m_steps.store()) {
        if (m_steps.offerRetry() != Answer::Continue)
            return Outcome::PrintedNotStored;
    }
    return Outcome::Stored;
}

PrintAndSaveWorkflow::Outcome PrintAndSaveWorkflow::printWithoutSaving() const
{
    if (m_steps.askBeforePrintingWithoutSaving() != Answer::Continue)
        return Outcome::GivenUp;
    return m_steps.print() == PrintResult::Printed ? Outcome::Printed : Outcome::NotPrinted;
}
