#pragma once

// A window that lists the drugs of the drug database. When the drug database has been
// replaced (an update), it fills its lists again from the new one; a drug it shows that the
// new database no longer has is cleared, one it still has stays on show.
class IDrugListWindow {
public:
    virtual ~IDrugListWindow() = default;

    virtual void refillDrugLists() = 0;
};
