#pragma once

#include <QByteArray>
#include <QList>

// Settings hive files as a crash, a full disk or a hand may leave them. The settings store must
// refuse each one whole, for reads and writes alike, and never write over it.

// A sound hive: the user key \SOFTWARE\QEL\DXO with a text value Version "2.6" and a number
// value Build 12, and an empty key beside it.
inline QByteArray soundHive()
{
    return R"({"format": 1, "root": {"keys": {"SOFTWARE": {"keys": {"QEL": {"keys": {
        "DXO": {"values": {"Version": {"type": 1, "data": "2.6"}, "Build": {"type": 4, "data": 12}}},
        "Other": {}}}}}}}})";
}

struct DamagedHive {
    const char *what;
    QByteArray bytes;
};

namespace DamagedHivesDetail {
// The sound hive with the DXO key's body replaced.
inline QByteArray withDxoKey(const char *body)
{
    return QByteArray(R"({"format": 1, "root": {"keys": {"SOFTWARE": {"keys": {"QEL": {"keys": {"DXO": )") + body
           + R"(}}}}}}})";
}

// Bytes of a fixed pseudo-random sequence, the same at every run.
inline QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 20240611u;
    for (char &byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}
}

inline QList<DamagedHive> damagedHives()
{
    using namespace DamagedHivesDetail;
    const QByteArray sound = soundHive();
    QByteArray otherFormat = sound;
    otherFormat.replace(R"("format": 1)", R"("format": 2)");
    QByteArray damageBeside = sound;
    damageBeside.replace(R"("Other": {})", R"("Other": 7)");
    return {
        {"an empty file", QByteArray()},
        {"a file cut short", sound.left(sound.size() / 2)},
        {"random bytes", noise(512)},
        {"JSON that is no object", "[1, 2, 3]"},
        {"another format", otherFormat},
        {"no root key", R"({"format": 1})"},
        {"a root that is no object", R"({"format": 1, "root": "SOFTWARE"})"},
        {"an unknown member beside the root", R"({"format": 1, "root": {}, "extra": 1})"},
        {"a key that is a number", R"({"format": 1, "root": {"keys": {"SOFTWARE": 7}}})"},
        {"damage beside the key read", damageBeside},
        {"a key list that is an array", R"({"format": 1, "root": {"keys": {"SOFTWARE": {"keys": ["QEL"]}}}})"},
        {"an unknown member in a key", withDxoKey(R"({"subkeys": {}})")},
        {"two keys named alike but for case",
         R"({"format": 1, "root": {"keys": {"SOFTWARE": {"keys": {"QEL": {}, "qel": {}}}}}})"},
        {"a value that is a bare string", withDxoKey(R"({"values": {"Version": "2.6"}})")},
        {"a value list that is an array", withDxoKey(R"({"values": [{"type": 1, "data": "2.6"}]})")},
        {"two values named alike but for case",
         withDxoKey(R"({"values": {"Build": {"type": 1, "data": "1"}, "BUILD": {"type": 1, "data": "2"}}})")},
        {"an unknown type code", withDxoKey(R"({"values": {"Version": {"type": 3, "data": "2.6"}}})")},
        {"a value without a type", withDxoKey(R"({"values": {"Version": {"data": "2.6"}}})")},
        {"a value without data", withDxoKey(R"({"values": {"Version": {"type": 1}}})")},
        {"text data that is a number", withDxoKey(R"({"values": {"Version": {"type": 1, "data": 2.6}}})")},
        {"number data that is text", withDxoKey(R"({"values": {"Build": {"type": 4, "data": "12"}}})")},
        {"number data with a fraction", withDxoKey(R"({"values": {"Build": {"type": 4, "data": 1.5}}})")},
        {"number data beyond 32 bits", withDxoKey(R"({"values": {"Build": {"type": 4, "data": 4294967296}}})")},
        {"an unknown member in a value",
         withDxoKey(R"({"values": {"Version": {"type": 1, "data": "2.6", "note": ""}}})")},
    };
}
