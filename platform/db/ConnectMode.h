#pragma once

// How a connection may use its database, as ADO numbers the modes.
enum class ConnectMode {
    Read = 1,
    ReadWrite = 3,
};
