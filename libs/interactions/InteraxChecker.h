#pragma once

#include "IInterax.h"
#include "ObjectFactory.h"

#include <memory>

class ICategoryInteractionsByDrug;
class IDrugByDrug;
class IDrugInteractionsByDrug;
class IGeneralInteractionsByDrug;
class IParentCategories;

// What both interaction checkers do; they differ only in which drugs are checked.
// AllPairs checks every ordered pair of the list, FirstDrug only the pairs that hold the
// drug at position 0 (by value, wherever that ID stands) and only that drug's general
// messages. Every look-up is a query of its own through the KORMONO classes.
class InteraxChecker : public FactoryObject, public IInterax {
public:
    enum class Policy { AllPairs, FirstDrug };

    explicit InteraxChecker(Policy policy);
    ~InteraxChecker() override;

    void InteraxI(const QString &drugIDs, qint16 &numberOfDrugsToCheck, const QString &ClassCode,
                  const QString &lastPrescribedDates = QString()) override;
    void Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                 const QString &ClassCode, const QList<QDate> &lastPrescribedDates = {}) override;
    void Interax(QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                 const QString &ClassCode, const QString &lastPrescribedDates) override;

    QStringList InteraxGeneralRslt() const override { return m_generalLines; }
    QStringList InteraxDrugRslt() const override { return m_drugLines; }
    QStringList InteraxCategoryRslt() const override { return m_categoryLines; }
    QList<qint16> InteraxCategoryIDRslt() const override { return m_categoryIDs; }

    // ISO date texts separated by ","; a part that is not such a date is a null date.
    static QList<QDate> datesFromText(const QString &lastPrescribedDates);

private:
    void checkDrug(const QList<qint16> &drugID, int i, qint16 firstDrug, ProgressLabel *progress);

    QString genericName(qint16 drug);
    QString categoriesOf(qint16 drug);

    void resetResults();
    void record(QStringList &lines, int &counter, const QString &line);

    const Policy m_policy;

    std::unique_ptr<IDrugByDrug> m_names;
    std::unique_ptr<IGeneralInteractionsByDrug> m_general;
    std::unique_ptr<IDrugInteractionsByDrug> m_drugPairs;
    std::unique_ptr<ICategoryInteractionsByDrug> m_categoryPairs;
    std::unique_ptr<IParentCategories> m_parentCategories;

    QStringList m_nameTable;
    QStringList m_categoryTable;

    QStringList m_generalLines;
    QStringList m_drugLines;
    QStringList m_categoryLines;
    QList<qint16> m_categoryIDs;
    int m_generalCount = 0;
    int m_drugCount = 0;
    int m_categoryCount = 0;
};
