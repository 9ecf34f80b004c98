#pragma once

#include <QList>
#include <QStringList>

class IInterax;

// What an interaction check found, as the checker's four result arrays give it: empty texts
// stand for no result.
struct InteractionResults {
    QStringList general;
    QStringList drugs;
    QStringList categories;
    QList<qint16> categoryIDs; // index for index with `categories`

    static InteractionResults of(const IInterax &checker);

    // No result text in any array.
    bool isEmpty() const;
};
