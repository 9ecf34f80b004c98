#pragma once

#include "StandInWindow.h"

class IClientInfoOptionOpener;

// Stand-in for the client-information option dialog until it is built. Opening protocol of
// every opener: empty its own cancel caption, get the dialog (Forms::get), setOpener(itself),
// setCalledByPG(whether the prescription writer started the job) and, for the writer, preFill();
// then exec() it and read its own cancel caption, size and type.
//
// Continue is accept(), Cancel, Esc and the close box are reject(); done() hands the answer to
// the opener, so a test may end the dialog either way. The stand-in answers "Both" with no type.
class frmCIPrintOption : public StandInWindow {
    Q_OBJECT
public:
    explicit frmCIPrintOption(QWidget *parent = nullptr);

    void setOpener(IClientInfoOptionOpener *opener);
    void setCalledByPG(bool calledByPG);
    // Preselects the size and type of the writer's patient.
    void preFill();

    void done(int result) override;

private:
    IClientInfoOptionOpener *m_opener = nullptr;
    bool m_calledByPG = false;
};
