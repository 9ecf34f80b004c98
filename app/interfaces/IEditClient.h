#pragma once

#include <QString>

class IClientListHost;

// What an opener sets on the client editor (EditClient) before showing it modally. The
// editor keeps Mode and CallingForm from one opening to the next, so every opener sets them.
class IEditClient {
public:
    virtual ~IEditClient() = default;

    static inline const QString AddMode = QStringLiteral("add");
    static inline const QString EditMode = QStringLiteral("edit");

    virtual QString Mode() const = 0;
    virtual void setMode(const QString &mode) = 0;
    // The client being edited (the hidden label ClientID).
    virtual void setClientID(qint32 clientId) = 0;
    // The window whose PopulateCombos the editor calls after a save and when it closes.
    virtual void setCallingForm(IClientListHost *callingForm) = 0;
    // Loads the client of ClientID into the fields, and its patients into the patient list.
    virtual void LoadClientData() = 0;
    virtual void PopulateCombos() = 0;
};
