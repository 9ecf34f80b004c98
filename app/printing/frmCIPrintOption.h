#pragma once

#include "StandInWindow.h"

// Stand-in for the client information sheet's print-options dialog until it is built. The
// main window only unloads it.
class frmCIPrintOption : public StandInWindow {
    Q_OBJECT
public:
    explicit frmCIPrintOption(QWidget *parent = nullptr);
};
