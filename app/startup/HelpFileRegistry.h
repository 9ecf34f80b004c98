#pragma once

#include <QString>

#include <optional>

// Where help books are registered: the machine-wide key
// "\HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\HTML Help" of the settings store holds one
// text value per book, named after the book's file name ("dxo.chm") and holding its folder
// with a trailing "/". Names are matched without case.
namespace HelpFileRegistry {

QString keyPath();

struct Entry {
    QString name;   // the value's name as stored
    QString folder; // the folder it holds
};

// The registration of `fileName`, or nothing when the key or a text value of that name is
// missing. A settings file that cannot be read is the store's error.
std::optional<Entry> find(const QString &fileName);
// Writes the registration, creating the key when it is missing; the store's error on failure.
void add(const QString &fileName, const QString &folder);
// Deletes the registration; the store's error when it is missing or cannot be written.
void remove(const QString &fileName);

}
