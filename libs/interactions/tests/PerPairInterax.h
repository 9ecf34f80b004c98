#pragma once

#include "InteractionLine.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class ICategoryInteractionsByDrug;
class IDrugByDrug;
class IDrugInteractionsByDrug;
class IGeneralInteractionsByDrug;
class IParentCategories;
class IWashoutPeriodByDrug;
class ProgressLabel;

// The interaction check as the checkers first made it, kept as the reference the set-query
// checkers are compared with: the washout filter and the result pass position by position,
// every look-up a query of its own through the KORMONO query classes and ParentCategories,
// one query per drug pair and per drug and category. A look-up asked again is answered from
// memory, since the database does not change under a test; that keeps a few hundred lists
// quick without changing what any look-up answers.
class PerPairInterax {
public:
    enum class Policy { AllPairs, FirstDrug };

    PerPairInterax();
    ~PerPairInterax();

    // As IInterax::Interax with a token already accepted.
    void Interax(Policy policy, QList<qint16> &drugID, qint16 &numberOfDrugsToCheck, ProgressLabel *Progresso,
                 const QList<QDate> &lastPrescribedDates = {});

    QStringList generalLines;
    QStringList drugLines;
    QStringList categoryLines;
    QList<qint16> categoryIDs;
    QList<InteractionLine> lines;

    // Queries run so far (look-ups answered from memory not counted).
    qint64 queries() const { return m_queries; }

private:
    using Rows = QList<std::pair<QString, QString>>;

    void checkDrug(Policy policy, const QList<qint16> &drugID, int i, qint16 firstDrug, ProgressLabel *progress);
    void record(QStringList &lines, const QString &line);

    qint16 washoutDays(qint16 drug);
    QString genericName(qint16 drug);
    QString categoriesOf(qint16 drug);
    QStringList generalMessages(qint16 drug);
    Rows drugPair(qint16 drug, qint16 other);
    Rows categoryPair(qint16 drug, qint16 category);

    std::unique_ptr<IWashoutPeriodByDrug> m_washout;
    std::unique_ptr<IDrugByDrug> m_names;
    std::unique_ptr<IGeneralInteractionsByDrug> m_general;
    std::unique_ptr<IDrugInteractionsByDrug> m_drugPairs;
    std::unique_ptr<ICategoryInteractionsByDrug> m_categoryPairs;
    std::unique_ptr<IParentCategories> m_parentCategories;

    QHash<qint16, qint16> m_knownWashout;
    QHash<qint16, QString> m_knownNames;
    QHash<qint16, QString> m_knownCategories;
    QHash<qint16, QStringList> m_knownGeneral;
    QHash<std::pair<qint16, qint16>, Rows> m_knownDrugPairs;
    QHash<std::pair<qint16, qint16>, Rows> m_knownCategoryPairs;
    qint64 m_queries = 0;

    QStringList m_nameTable;
    QStringList m_categoryTable;
};
