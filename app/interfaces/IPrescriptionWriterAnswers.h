#pragma once

#include <QString>

// What the interaction windows answer the prescription writer while it prints and saves a
// prescription: a warning or a viewer that cancels the save, and the OK / Cancel of the
// "no interactions" and "print without saving" questions. They find the writer with
// Forms::loaded<IPrescriptionWriterAnswers>(), so they never link the prescribing library.
class IPrescriptionWriterAnswers {
public:
    virtual ~IPrescriptionWriterAnswers() = default;

    static inline const QString OK = QStringLiteral("OK");
    static inline const QString Cancel = QStringLiteral("Cancel");

    virtual void setCancelSave(bool cancel) = 0;
    virtual void setOKCancel(const QString &answer) = 0;
};
