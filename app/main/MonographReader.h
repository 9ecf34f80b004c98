#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Everything one display of a drug shows, read before any of it is shown: the fragments of
// the monograph and client information elements, and the texts of the lists and boxes.
struct MonographContent {
    QString genericName; // as asked for
    qint16 drugId = 0;
    // Element id and fragment, in fill order.
    QList<std::pair<QString, QString>> monograph;
    QList<std::pair<QString, QString>> clientInfo;
    QString comments;
    QStringList drugInteractionItems;
    QStringList categoryInteractionItems;
    // Written only when the drug has a row for that target.
    std::optional<QString> veterinaryForms;
    std::optional<QString> humanForms;
    QString practiceNote;

    bool hasComments() const { return !comments.isEmpty(); }
};

// Reads a drug's monograph from the drug database (the KORMONO topic classes) and its
// practice note from the client database. Every topic object is made, used and released
// within its own step; an error of any step reaches the caller, which then shows nothing.
class MonographReader {
public:
    // The element ids of the monograph frame and of the client information page.
    static const QStringList MonographElementIds;
    static const QStringList ClientInfoElementIds;

    static MonographContent read(const QString &genericName);
};
