#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A connection string ("Provider=...;Data Source=...;User ID=..."), read as OLE DB reads
// it: pairs separated by ";", keys without regard to case or surrounding blanks, a value
// in double or single quotes when it holds a ";" (a doubled quote inside stands for one).
class ConnectionString {
public:
    // Raises the invalid-connection-string error for a piece without "=", an unclosed
    // quote or a key given twice (which would leave it open which value counts).
    static ConnectionString parse(const QString &text);

    // The value of `key`, or the empty text when the string has none.
    QString value(const QString &key) const;
    bool contains(const QString &key) const;

    QString provider() const { return value(QStringLiteral("Provider")); }
    QString dataSource() const { return value(QStringLiteral("Data Source")); }

    // `value` as it must be written after "Key=" so that it reads back unchanged: as it
    // stands when that is safe, else in double quotes.
    static QString quoteValue(const QString &value);

private:
    QList<QPair<QString, QString>> m_pairs;
};
