#pragma once

#include <QString>
#include <exception>
#include <string>

// The one error type of the system: a number, the component that raised it and a text,
// as every library member reports failure to its caller.
class DxoError : public std::exception {
public:
    DxoError(qint32 number, QString source, QString description);

    qint32 number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};

// Error numbers callers may meet. The first two are fixed by stored behaviour (callers
// test for them); the rest are the data layer's and conversions' own.
namespace ErrorNumber {
constexpr qint32 TokenError = static_cast<qint32>(0x800403E8u);
constexpr qint32 TableNotFound = static_cast<qint32>(0x80040E37u);
constexpr qint32 ClosedObject = static_cast<qint32>(0x800A0E78u);
constexpr qint32 AlreadyOpen = static_cast<qint32>(0x800A0E79u);
constexpr qint32 NoCurrentRow = static_cast<qint32>(0x800A0BCDu);
constexpr qint32 FieldNotFound = static_cast<qint32>(0x800A0CC1u);
constexpr qint32 DatabaseError = static_cast<qint32>(0x80004005u);
constexpr qint32 InvalidArgument = 5; // "Invalid procedure call or argument"
constexpr qint32 Overflow = 6;
constexpr qint32 SubscriptOutOfRange = 9;
constexpr qint32 TypeMismatch = 13;
constexpr qint32 InvalidUseOfNull = 94;
constexpr qint32 ObjectRequired = 424;
constexpr qint32 SettingsError = static_cast<qint32>(0x80040200u);
constexpr qint32 FileError = 75;
}

// Ready-made errors for the common kinds, so every layer words them alike.
namespace Errors {
DxoError closedObject(const QString &source);
DxoError alreadyOpen(const QString &source);
DxoError noCurrentRow(const QString &source);
DxoError fieldNotFound(const QString &source, const QString &name);
DxoError overflow(const QString &source);
DxoError invalidUseOfNull(const QString &source);
DxoError typeMismatch(const QString &source);
DxoError subscriptOutOfRange(const QString &source);
DxoError objectRequired(const QString &source);
}
