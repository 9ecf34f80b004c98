#pragma once

#include "ClassCode.h"
#include "Recordset.h"
#include "VariantConvert.h"

#include <QString>

#include <memory>
#include <type_traits>

// How the drug-information, list and client-record classes drive one of KORBASE's query classes
// (rsGenerator or rsGeneratorC): the generator is made on first use, every query gets a
// fresh caller token for the length of its text, and cleanup() releases the generator so
// that the next query makes a new one (and reads the client database path again).
template <typename Generator>
class GeneratorQuery {
public:
    // Hands `sql` to the generator, runs it and gives the generator's recordset. Errors of
    // the generator reach the caller as it raises them.
    std::shared_ptr<Recordset> open(const QString &sql)
    {
        m_sql = sql;
        Generator &query = generator();
        query.newStrSQL(sql);
        query.createRS(MakeClassCode(sql.size()));
        return query.qrs();
    }

    // A look-up: opens `sql`, hands its recordset to `qrs`, reads `field` of the first row
    // as an ID, then closes the recordset and its connection; the generator stays. With no
    // row the no-current-row error is raised and the connection stays open until cleanup.
    template <typename Id>
    Id lookUpId(const QString &sql, const QString &field, std::shared_ptr<Recordset> &qrs)
    {
        static_assert(std::is_same_v<Id, qint16> || std::is_same_v<Id, qint32>);
        qrs = open(sql);
        Id id;
        if constexpr (std::is_same_v<Id, qint16>)
            id = VariantConvert::toInt16(qrs->value(field));
        else
            id = VariantConvert::toInt32(qrs->value(field));
        close();
        return id;
    }

    // Closes the recordset and its connection; the generator stays for the next query.
    void close() { generator().cleanup(); }

    // Closes the recordset and its connection and releases the generator. Raises the
    // closed-object error when nothing is open.
    void cleanup()
    {
        generator().cleanup();
        m_generator.reset();
    }

    // Drops the generator without closing it first; its recordset and connection close
    // quietly as they go.
    void release() { m_generator.reset(); }

    const QString &sql() const { return m_sql; }

private:
    Generator &generator()
    {
        if (!m_generator)
            m_generator = std::make_unique<Generator>();
        return *m_generator;
    }

    QString m_sql;
    std::unique_ptr<Generator> m_generator;
};
