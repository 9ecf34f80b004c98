#pragma once

#include "StandInWindow.h"

// Stand-in for the popup of the Drug Info tab that shows general interactions, until it is
// built. The main window loads it hidden and unloads it when it closes itself.
class DGIPopup : public StandInWindow {
    Q_OBJECT
public:
    explicit DGIPopup(QWidget *parent = nullptr);
};
