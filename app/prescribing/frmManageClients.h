#pragma once

#include "StandInWindow.h"

// Stand-in for the client and patient manager until its window is built. The main window
// loads it and shows it modally.
class frmManageClients : public StandInWindow {
    Q_OBJECT
public:
    explicit frmManageClients(QWidget *parent = nullptr);
};
