#pragma once

#include "InteractionLine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class ProgressLabel;

// The interface of both interaction checkers (Interaxiom, OneDrugInterax), in interface
// order. Call Interax (or InteraxI), then read the four results; each read gives a copy.
class IInterax {
public:
    virtual ~IInterax() = default;

    // Interax over drug IDs written as text ("1, 2,3") with a silent progress label; the
    // array with its dropped drugs is not handed back. A bad item raises type mismatch
    // (overflow outside 16 bits), an empty text subscript out of range, before any query.
    // numberOfDrugsToCheck comes back as the list's upper bound.
    virtual void InteraxI(const QString &drugIDs, qint16 &numberOfDrugsToCheck, const QString &ClassCode,
                          const QString &lastPrescribedDates = QString()) = 0;

    // Checks the drugs of `drugID` (position 0 first, 0 for an empty position).
    // - drugID: every drug whose washout period has run out since its last date is set to 0.
    // - numberOfDrugsToCheck: the value passed in is ignored; it comes back as the upper
    //   bound of drugID.
    // - Progresso: gets progress dots appended to its caption. A null label ends the call
    //   with the object-required error at its first progress mark (what was done before stays).
    // - ClassCode: a caller token built for drugID[0] (MakeClassCode(qint16)); any other
    //   token raises the token error before any query.
    // - lastPrescribedDates: one date per position, used only when there are exactly as many
    //   as positions; a null date keeps its drug.
    virtual void Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                         const QString &ClassCode, const QList<QDate> &lastPrescribedDates = {}) = 0;
    // The same with the dates as ISO texts ("2024-03-01", also with a time of day) separated
    // by ","; a part that is not such a date keeps its drug.
    virtual void Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                         const QString &ClassCode, const QString &lastPrescribedDates) = 0;

    // "name: message" lines; [""] when none.
    virtual QStringList InteraxGeneralRslt() const = 0;
    // "[name] has a known interaction with the drug [other]: info" lines; [""] when none.
    virtual QStringList InteraxDrugRslt() const = 0;
    // "[name] has a known interaction with the category [category]: info" lines; [""] when none.
    virtual QStringList InteraxCategoryRslt() const = 0;
    // The category ID of each category line, at the same index; [0] when none.
    virtual QList<qint16> InteraxCategoryIDRslt() const = 0;

    // Beyond the checkers' own members: every line of the three result arrays in the order the
    // check found them, each with its kind and the IDs it concerns; empty when none. The lines
    // of one kind are that kind's array index for index, the category lines' IDs those of
    // InteraxCategoryIDRslt.
    virtual QList<InteractionLine> ResultLines() const = 0;

    // Beyond the checkers' own members: the generic name the last check read for the drug
    // at each position of its list ("" for a position left out or a drug without a row), so
    // that a caller composing the results needs no look-up of its own.
    virtual QStringList CheckedGenericNames() const = 0;
};
