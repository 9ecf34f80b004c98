#pragma once

#include <QString>

#include <optional>

// What the print jobs read of the prescription writer, and the one thing they write (the
// progress line). They find it with Forms::loaded<IPrescriptionWriterState>(), so printing
// never links the prescribing library; while the writer is not loaded nothing is found.
class IPrescriptionWriterState {
public:
    virtual ~IPrescriptionWriterState() = default;

    // True from the writer's load until its unload.
    virtual bool PGIsOpen() const = 0;
    // A patient of the picked client is picked.
    virtual bool ValidPatient() const = 0;
    // The hidden label PatientID as a number: the last patient picked, nothing before the
    // first pick (the label then reads "PatientID").
    virtual std::optional<qint32> PatientID() const = 0;
    // The texts of the client box (PGClientComboBox) and the patient box (PGPatientComboBox).
    virtual QString clientText() const = 0;
    virtual QString patientText() const = 0;
    // The prescription sentence of the boxes as they stand now (the generic name, the dose,
    // frequency, duration and start date), escaped HTML: the one text that is printed and stored.
    virtual QString prescriptionText() const = 0;
    // The veterinarian's comments as typed (not escaped).
    virtual QString vetComments() const = 0;
    // The progress line under the prescription (lblProgress); shown at once, also while the
    // caller keeps the event loop busy.
    virtual QString progressText() const = 0;
    virtual void setProgressText(const QString &text) = 0;
};
