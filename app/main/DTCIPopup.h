#pragma once

#include "StandInWindow.h"

// Stand-in for the popup of the Drug Info tab that shows drug-to-category interactions, until it is
// built. The main window loads it hidden and unloads it when it closes itself.
class DTCIPopup : public StandInWindow {
    Q_OBJECT
public:
    explicit DTCIPopup(QWidget *parent = nullptr);
};
