#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The rows of one interaction check, each kind read for every drug of the check by one query
// over a list of IDs, instead of one query per drug and per pair. Every query goes through
// KORBASE's drug-database query class with a token of its own, opens and closes its own
// connection, and shows a database error in KORBASE's box; a query that failed then raises
// the closed-object error here, as the per-drug look-ups did when they read their rows.
//
// The rows of one drug, or of one pair, keep the order the per-drug look-ups give them:
// stored order (a pair's rows all share the name the look-ups sort them by). The lists of
// IDs are written from numbers only, each ID once.
class InteractionRowSets {
public:
    struct Interaction {
        QString name; // the other drug's generic name, or the category's name
        QString info; // Interaction_Info; a null text reads as ""
    };

    // The washout period, generic name and categories of each drug (three queries).
    void readDrugs(const QList<qint16> &drugs);
    // The general interaction messages of each drug.
    void readGeneralMessages(const QList<qint16> &drugs);
    // The drug-to-drug interactions from each drug of `from` to each drug of `to`; may be
    // called again to add other pairs.
    void readDrugPairs(const QList<qint16> &from, const QList<qint16> &to);
    // The drug-to-category interactions from each drug of `from` to each category of
    // `categories`; may be called again to add other pairs.
    void readCategoryPairs(const QList<qint16> &from, const QList<qint16> &categories);

    // The Washout_Period of the drug's first row, as stored; nothing when it has no row.
    std::optional<QVariant> washoutPeriod(qint16 drug) const;
    // The generic name; "" for a drug without a row.
    QString genericName(qint16 drug) const { return m_names.value(drug); }
    // The IDs of the drug's categories as text, joined by "~"; "" when it has none.
    QString categories(qint16 drug) const { return m_categories.value(drug); }
    // The messages as stored (empty ones too).
    QStringList generalMessages(qint16 drug) const { return m_general.value(drug); }
    QList<Interaction> drugPair(qint16 drug, qint16 other) const { return m_drugPairs.value(key(drug, other)); }
    QList<Interaction> categoryPair(qint16 drug, qint16 category) const
    {
        return m_categoryPairs.value(key(drug, category));
    }

private:
    static quint32 key(qint16 a, qint16 b) { return (quint32(quint16(a)) << 16) | quint16(b); }

    QHash<qint16, QVariant> m_washout;
    QHash<qint16, QString> m_names;
    QHash<qint16, QString> m_categories;
    QHash<qint16, QStringList> m_general;
    QHash<quint32, QList<Interaction>> m_drugPairs;
    QHash<quint32, QList<Interaction>> m_categoryPairs;
};
