#pragma once

#include "IInterax.h"
#include "ObjectFactory.h"

#include <array>
#include <optional>

class InteractionRowSets;

// What both interaction checkers do; they differ only in which drugs are checked.
// AllPairs checks every ordered pair of the list, FirstDrug only the pairs that hold the
// drug at position 0 (by value, wherever that ID stands) and only that drug's general
// messages. The rows come from a handful of queries over the whole list (InteractionRowSets),
// so a long history costs no query per pair; the passes then walk the positions and pairs
// in order, recording the lines and appending the progress marks as a check drug by drug
// and pair by pair would.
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

    // The arrays are the lines of one kind, in order; a kind without lines gives one empty
    // element (and category ID 0), as a check starts them.
    QStringList InteraxGeneralRslt() const override { return textsOf(InteractionLine::Kind::General); }
    QStringList InteraxDrugRslt() const override { return textsOf(InteractionLine::Kind::DrugToDrug); }
    QStringList InteraxCategoryRslt() const override { return textsOf(InteractionLine::Kind::DrugToCategory); }
    QList<qint16> InteraxCategoryIDRslt() const override;
    QList<InteractionLine> ResultLines() const override { return m_lines; }
    QStringList CheckedGenericNames() const override { return m_nameTable; }

    // ISO date texts separated by ","; a part that is not such a date is a null date.
    static QList<QDate> datesFromText(const QString &lastPrescribedDates);

private:
    // The category IDs of one position, as its category text holds them.
    struct CategoryOfPosition {
        QString text;
        std::optional<qint16> id; // nothing when the text is no 16-bit number
    };

    void readResultRows(InteractionRowSets &rows, const QList<qint16> &drugID, qint16 firstDrug) const;
    void checkDrug(const InteractionRowSets &rows, const QList<qint16> &drugID, int i, qint16 firstDrug,
                   ProgressLabel *progress);
    bool checked(qint16 drug, qint16 other, qint16 firstDrug) const;

    void resetResults();
    void record(const InteractionLine &line);
    QStringList textsOf(InteractionLine::Kind kind) const;

    const Policy m_policy;

    QStringList m_nameTable;
    QStringList m_categoryTable;
    QList<QList<CategoryOfPosition>> m_categoryIDTable;

    QList<InteractionLine> m_lines;
    // Lines of each kind so far (the arrays' 16-bit counters), by InteractionLine::Kind.
    std::array<int, 3> m_counts{};
};
