#pragma once

#include "DrugQueryObject.h"
#include "IWashoutPeriodByDrug.h"

// The washout period (washout_Periods) of one drug: its rows through createRS, or the days
// and the comments of any drug through the two getters.
// Programmatic identifier "KORMONO.WashoutPeriodByDrug".
class WashoutPeriodByDrug : public DrugQueryObject<IWashoutPeriodByDrug> {
public:
    qint16 getWashoutPeriodDays(qint16 drugID) override;
    QString getWashoutPeriodComments(qint16 drugID) override;
    void createRS(const QString &ClassCode) override;
};
