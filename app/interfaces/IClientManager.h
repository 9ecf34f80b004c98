#pragma once

// The client manager ("Manage Clients", frmManageClients): the main window loads it, shows it
// modally over itself and unloads it when it closes, so every opening starts with empty
// boxes. Nothing more is asked of it from outside its area.
class IClientManager {
public:
    virtual ~IClientManager() = default;
};
