#pragma once

#include "DxoError.h"

#include <QString>

#include <optional>

// The interface of the statement classes (drug database: SQLGenie; client database:
// SQLGenieC). ExecSQL shows a failing statement in the database error box and raises
// nothing but the token error; callers that must know whether the statement ran read its
// result, or lastError() for the failure the box showed.
class ISQLGenie {
public:
    virtual ~ISQLGenie() = default;

    virtual QString currentStrSQL() const = 0;
    virtual void newStrSQL(const QString &sql) = 0;
    // True when the statement ran.
    virtual bool ExecSQL(const QString &ClassCode) = 0;
    virtual void cleanup() = 0;

    // The error of the last ExecSQL's box, if it showed one.
    virtual std::optional<DxoError> lastError() const = 0;
    // The row id of the last row the object's connection inserted (0 when none), and the
    // rows the last statement changed; read them before cleanup.
    virtual qint64 lastInsertId() const = 0;
    virtual qint64 recordsAffected() const = 0;
};
