#pragma once

#include <QString>

// The nine texts of a row of clients, as the client editor holds them.
struct ClientRecord {
    QString Name;
    QString Address1;
    QString Address2;
    QString City;
    QString State;
    QString ZIP;
    QString Day_Phone;
    QString Evening_Phone;
    QString Email;
};
