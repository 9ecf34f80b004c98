#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Recordset;

// One of the eleven classes, created by its programmatic identifier and driven through its
// own interface, so that a table of cases can treat them alike.
struct AnyTopic {
    std::shared_ptr<void> object;
    std::function<void(qint16)> setDrugID;
    std::function<void(const QString &)> createRS;
    std::function<std::shared_ptr<Recordset>()> qrs;
    std::function<void()> cleanup;
    std::function<QString()> drugName;
    std::function<void(const QString &)> setDrugName;
    std::function<qint16()> drugID;
    // Empty for WashoutPeriodByDrug, which has no drug look-ups.
    std::function<qint16(const QString &)> getDrugIDFromGenericName;
    std::function<qint16(const QString &)> getDrugIDFromBrandName;

    static AnyTopic create(const QString &programmaticId);
    // The programmatic identifiers of the eleven classes.
    static QStringList identifiers();
};
