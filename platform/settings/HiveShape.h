#pragma once

#include <QJsonDocument>
#include <QString>

// The shape every hive file must have, checked over the whole tree at every load:
//   { "format": 1, "root": <key> }
//   <key>   = { "keys": { "<name>": <key>, ... }, "values": { "<name>": <value>, ... } }
//             (both members optional, no others; no two names alike but for case)
//   <value> = { "type": 1, "data": "<text>" } or { "type": 4, "data": <32-bit integer> }
// A file of any other shape is damaged, whichever part of it a caller means to read: read as
// empty, it would look like a first start and be written over.
class HiveShape {
public:
    // The "format" number a hive file is written with and must have.
    static constexpr int FormatNumber = 1;

    // What is wrong with the document of the hive `hiveName`, or an empty text when it is sound.
    static QString fault(const QJsonDocument &document, const QString &hiveName);
};
