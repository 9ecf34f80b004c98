#pragma once

#include <QtGlobal>

struct WarningLists;

// What the prescription writer asks of the interaction warning dialog (frmInteractionWarning)
// while it prints and saves: it loads the dialog, fills it with what the check found, shows it
// modally and unloads it once it has closed. The dialog answers through the writer's
// IPrescriptionWriterAnswers (Cancel abandons the save).
class IInteractionWarning {
public:
    virtual ~IInteractionWarning() = default;

    // The check's entries; `patientId` and `drugId` are the prescription's patient and drug.
    virtual void fill(const WarningLists &lists, qint32 patientId, qint16 drugId) = 0;
};
