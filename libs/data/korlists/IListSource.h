#pragma once

#include <memory>

class Recordset;

// What every list source offers: the recordset of its last query and its cleanup.
class IListSource {
public:
    virtual ~IListSource() = default;

    // The recordset of the last query; before any query a new one that is not open.
    virtual std::shared_ptr<Recordset> qrs() = 0;
    // Replaces it; a null recordset is refused with the type-mismatch error.
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    // Closes the recordset and its connection; the closed-object error when none is open.
    virtual void cleanup() = 0;
};
