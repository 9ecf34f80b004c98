#pragma once

// A window with a client list that the client and patient editors refresh after a save and
// when they close (their CallingForm): the prescription writer and the client manager.
class IClientListHost {
public:
    virtual ~IClientListHost() = default;

    // Empties the client and patient boxes and refills the client list.
    virtual void PopulateCombos() = 0;
};
