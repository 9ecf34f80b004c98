#pragma once

#include "GeneratorQuery.h"
#include "rsGenerator.h"

#include <QString>

#include <memory>

class Recordset;

// What every drug-information query object holds and does: the drug it answers for (ID and
// name), the recordset of its last query and the drug-database generator that runs its
// queries. The generator is made at first use and released by cleanup(); every query of the
// object goes through it in turn, each with a caller token built for its own SQL text.
class DrugQuery {
public:
    DrugQuery();
    ~DrugQuery();
    DrugQuery(const DrugQuery &) = delete;
    DrugQuery &operator=(const DrugQuery &) = delete;

    // The last query's recordset; before any query a new one that is not open.
    std::shared_ptr<Recordset> qrs();
    void setQrs(std::shared_ptr<Recordset> newRsObj);

    qint16 drugID() const { return m_drugID; }
    void setDrugID(qint16 newBSID) { m_drugID = newBSID; }
    const QString &drugName() const { return m_drugName; }
    void setDrugName(const QString &newDrugName) { m_drugName = newDrugName; }

    // Name look-ups: the ID of the first row with that name (letter case ignored, blanks
    // around the name dropped). A name without a row raises the no-current-row error and
    // leaves the look-up's recordset open until cleanup(). The drug look-ups store the ID.
    qint16 getDrugIDFromGenericName(const QString &incDrugName);
    qint16 getDrugIDFromBrandName(const QString &incBrandName);
    qint16 getCategoryIDFromCategoryName(const QString &incCategoryName);

    // createRS of every class: refuses a token not built for drugID (nothing is opened
    // then), else runs `sql` and leaves its rows open in qrs until cleanup().
    void openChecked(const QString &ClassCode, const QString &sql);

    // Runs `sql` and gives its rows; closeRun() closes them again (a getter's own use).
    Recordset &run(const QString &sql);
    void closeRun();

    // Closes the recordset and its connection, then releases the generator. With nothing
    // open this raises the closed-object error and keeps the generator.
    void cleanup();

    // drugID as the decimal text of a WHERE clause.
    QString drugIDText() const { return QString::number(m_drugID); }

    // Appended to a query that has no sort of its own: the rows in the order they were
    // stored, which SQLite promises only when asked (the first of equal names wins).
    static QString inStoredOrder() { return QStringLiteral(" ORDER BY rowid"); }

private:
    qint16 lookUpID(const QString &sql, const QString &field);

    GeneratorQuery<rsGenerator> m_query;
    std::shared_ptr<Recordset> m_qrs;
    QString m_drugName;
    qint16 m_drugID = 0;
};
