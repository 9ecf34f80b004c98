#pragma once

#include <QString>

// The practice as the printed pages head it: the values of Practice_Settings under the user's
// settings key that the pages print (Fax, Emergency, URL and Email are never printed).
struct PracticeInfo {
    QString name;
    QString addr1;
    QString addr2;
    QString city;
    QString state;
    QString zip;
    QString phone;

    // Reads each value on its own from the store, as typed; a missing key or value is the
    // store's error.
    static PracticeInfo read();
};
