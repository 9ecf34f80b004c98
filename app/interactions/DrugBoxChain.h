#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The ten drug boxes of the interaction window as its check sees them: the drug each box took
// last, whether its text matched a drug when it last changed, which boxes are open, and how
// far the filled boxes reach. Box k + 1 opens when box k takes a drug; emptying box k closes
// every box after it (the window empties them). Box 0 is always open.
class DrugBoxChain {
public:
    static constexpr int BoxCount = 10;

    DrugBoxChain();

    // Box `index` took a drug: a match of its type-ahead or a pick from its list.
    void take(int index, qint16 drugID);
    // Box `index` changed to a text that matches no drug.
    void miss(int index);
    // Box `index` was emptied: the filled boxes end before it, the boxes after it close.
    void emptied(int index);
    void close(int index);

    bool isOpen(int index) const { return m_open.at(index); }
    qint16 BoxDrugID(int index) const { return m_drugID.at(index); }
    bool BoxValid(int index) const { return m_valid.at(index); }
    int LastFilledBox() const { return m_lastFilledBox; }

    // Why a check over boxes showing `texts` must not run, as the user is told, or nothing.
    struct Refusal {
        QString message;
        int style; // MsgStyle
    };
    std::optional<Refusal> refusal(const QStringList &texts) const;

    // The drugs of the filled boxes, each once at its first place, then zeros up to ten;
    // DistinctLast is the number kept less one.
    struct DistinctList {
        QList<qint16> DistinctDrugs;
        qint16 DistinctLast = -1;
    };
    DistinctList removeDuplicateDrugs() const;

    static QString invalidValueMessage(int boxNumber);
    static inline const QString NoDrugsSelected = QStringLiteral("No Drugs Selected");

private:
    QList<qint16> m_drugID;
    QList<bool> m_valid;
    QList<bool> m_open;
    int m_lastFilledBox = 0;
};
