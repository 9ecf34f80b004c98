#pragma once

#include <QString>

// What the main window asks of the interaction matrix. It loads the matrix hidden, calls
// popLists once, and before each showing calls frmInit with the current drug's generic name
// (the empty text presets no drug). Closing the matrix only hides it; the main window
// unloads it when it closes itself.
class IInteractionMatrix {
public:
    virtual ~IInteractionMatrix() = default;

    // Clears the results and the ten drug boxes; puts `name` into the first box unless empty.
    virtual void frmInit(const QString &name) = 0;
    // Fills the ten drug boxes with every generic name of the drug database.
    virtual void popLists() = 0;
};
