#pragma once

#include "CheckedDrugNames.h"
#include "InteractionListEntry.h"

#include <QList>
#include <QStringList>

#include <functional>

struct InteractionResults;

// The entries of a warning dialog's three lists: each result line of a check, in the engine's
// order, composed with the patient's prescriptions of the drugs the engine says it concerns
// (InteractionListEntry). Drug-to-category rows keep the category ID of their line.
struct WarningLists {
    struct CategoryRow {
        QString entry;
        qint32 categoryID = 0;
        bool operator==(const CategoryRow &) const = default;
    };

    QStringList general;          // List1
    QStringList drugs;            // List2
    QList<CategoryRow> categories; // List3

    // The patient's saved prescriptions of one drug, in the order they were saved.
    using HistoryOfDrug = std::function<QList<InteractionListEntry::Prescription>(qint16 drugId)>;

    // `checked` names the drugs of the check (those the engine left in) by ID, as their blocks
    // show them; a drug that is none of them shows an empty name.
    static WarningLists build(const InteractionResults &results, const QHash<qint16, QString> &checked,
                              const HistoryOfDrug &history,
                              InteractionListEntry::Washout washout = InteractionListEntry::Washout::Included,
                              const QLocale &locale = QLocale());

    bool isEmpty() const { return general.isEmpty() && drugs.isEmpty() && categories.isEmpty(); }
};
