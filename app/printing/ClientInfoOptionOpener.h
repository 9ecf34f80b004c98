#pragma once

#include "ClientInfoChoice.h"
#include "IClientInfoOptionOpener.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;
class frmCIPrintOption;

// What the print window and the print preview share as openers of the client-information
// option dialog: its last answer, CIPrnMode and CIAnType, and the hidden label lblCancel in
// the window. Each window shows the prepared dialog its own way and then reads the answer.
class ClientInfoOptionOpener : public IClientInfoOptionOpener {
public:
    // The option dialog's last answer: "Large", "Small" or "Both", and the type or "".
    QString CIPrnMode() const { return m_ciPrnMode; }
    void setCIPrnMode(const QString &size) override { m_ciPrnMode = size; }
    QString CIAnType() const { return m_ciAnType; }
    void setCIAnType(const QString &type) override { m_ciAnType = type; }
    QString lblCancel() const;
    void setLblCancel(const QString &caption) override;

protected:
    // Puts the hidden lblCancel into `window`.
    explicit ClientInfoOptionOpener(QWidget *window);
    ~ClientInfoOptionOpener() override = default;

    // The dialog as the opening protocol leaves it before it is shown: this opener's caption
    // emptied, the opener set, whether the writer runs the job and, for the writer, its patient
    // preselected.
    frmCIPrintOption *prepareOptionDialog(bool writerRun);
    // The answer of the dialog that has closed; nothing when the user cancelled.
    std::optional<ClientInfoChoice> optionAnswer() const;
    // No answer kept and an empty caption, as a fresh window has them.
    void forgetOptionAnswer();

private:
    QLabel *m_lblCancel;
    QString m_ciPrnMode;
    QString m_ciAnType;
};
