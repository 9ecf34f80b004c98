#pragma once

#include <QString>

// What the data sheets print of the prescription writer, as its boxes hold them: the typed
// client, patient and comments, and the prescription sentence as HTML. All "" when no writer
// is open, and always in the print library.
struct WriterTexts {
    QString client;
    QString patient;
    QString prescription;
    QString comments;
};
