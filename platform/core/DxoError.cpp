/*
 * Builds the system's error objects. The constructor fixes the what() text once, and the Errors
 * helpers each pair one error number with one fixed English description.
 */
#include "DxoError.h"

DxoError::DxoError(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description))
{
    // what() hands out a pointer into m_what, so the text is built here and lives as long as the
    // error. For example, 6, "Recordset" and "Overflow" give "6 (Recordset): Overflow". The high
    // numbers are negative as qint32 and print with a minus sign. The two-string arg fills %2 and
    // %3 in one pass, so a "%3" inside the source text is not replaced.
    m_what = QStringLiteral("%1 (%2): %3").arg(m_number).arg(m_source, m_description).toStdString();
}

namespace Errors {
DxoError closedObject(const QString &source)
{
    return {ErrorNumber::ClosedObject, source,
            QStringLiteral("Operation is not allowed when the object is closed.")};
}
DxoError alreadyOpen(const QString &source)
{
    return {ErrorNumber::AlreadyOpen, source,
            QStringLiteral("Operation is not allowed when the object is open.")};
}
DxoError noCurrentRow(const QString &source)
{
    return {ErrorNumber::NoCurrentRow, source,
            QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                           "Requested operation requires a current record.")};
}
DxoError fieldNotFound(const QString &source, const QString &name)
{
    // %1 takes the name as the caller gives it, so the message shows which lookup failed.
    return {ErrorNumber::FieldNotFound, source,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                           "name or ordinal (%1).").arg(name)};
}
DxoError overflow(const QString &source) { return {ErrorNumber::Overflow, source, QStringLiteral("Overflow")}; }
DxoError invalidUseOfNull(const QString &source)
{
    return {ErrorNumber::InvalidUseOfNull, source, QStringLiteral("Invalid use of Null")};
}
DxoError typeMismatch(const QString &source)
{
    return {ErrorNumber::TypeMismatch, source, QStringLiteral("Type mismatch")};
}
DxoError subscriptOutOfRange(const QString &source)
{
    return {ErrorNumber::SubscriptOutOfRange, source, QStringLiteral("Subscript out of range")};
}
DxoError objectRequired(const QString &source)
{
    return {ErrorNumber::ObjectRequired, source, QStringLiteral("Object required")};
}
}
