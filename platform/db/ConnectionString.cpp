/*
 * Parses a connection string into an ordered list of key/value pairs by scanning left to right. At
 * each step the next "=" and ";" decide whether the piece is a pair or empty filler. Quoted values
 * are read one character at a time, with doubled quotes collapsed into one. Plain values run to
 * the next ";" and are trimmed. Lookups compare keys without regard to case, and quoteValue
 * produces text that parse reads back unchanged.
 */
#include "ConnectionString.h"

#include "DbErrors.h"

namespace {
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
}

ConnectionString ConnectionString::parse(const QString &text)
{
    ConnectionString result;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype equals = text.indexOf(QLatin1Char('='), i);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i);
        // When no "=" remains, or a ";" comes before it, the piece is not a pair: in
        // "Provider=X;;" the empty piece after the first ";" is skipped, while "junk;Provider=X"
        // throws.
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            // A piece without "=": only blanks are allowed there (empty pieces, a trailing ";").
            const qsizetype end = semicolon < 0 ? n : semicolon;
            if (!text.mid(i, end - i).trimmed().isEmpty())
                throw DbErrors::invalidConnectionString();
            i = end + 1;
            continue;
        }
        // The key is trimmed, so " Data Source =" gives "Data Source".
        const QString key = text.mid(i, equals - i).trimmed();
        if (key.isEmpty())
            throw DbErrors::invalidConnectionString();
        i = equals + 1;
        // Blanks after "=" are skipped so that a quote after spaces still opens a quoted value.
        while (i < n && isBlank(text.at(i)))
            ++i;
        QString value;
        if (i < n && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
            const QChar quote = text.at(i++);
            bool closed = false;
            while (i < n) {
                if (text.at(i) == quote) {
                    // A doubled quote stands for one quote and does not close the value: 'it''s'
                    // reads as it's.
                    if (i + 1 < n && text.at(i + 1) == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text.at(i++);
            }
            if (!closed)
                throw DbErrors::invalidConnectionString();
            while (i < n && isBlank(text.at(i)))
                ++i;
            // After the closing quote, only blanks may come before the ";" or the end, so "'x'y"
            // throws.
            if (i < n && text.at(i) != QLatin1Char(';'))
                throw DbErrors::invalidConnectionString();
            // This steps past the ";", or past the end, which ends the loop.
            ++i;
        } else {
            const qsizetype end = text.indexOf(QLatin1Char(';'), i);
            const qsizetype stop = end < 0 ? n : end;
            // An unquoted value is trimmed, so leading or trailing blanks survive only inside
            // quotes.
            value = text.mid(i, stop - i).trimmed();
            i = stop + 1;
        }
        // A repeated key in any case throws, as with "Provider=A;provider=B".
        if (result.contains(key))
            throw DbErrors::invalidConnectionString();
        result.m_pairs.append({key, value});
    }
    return result;
}

QString ConnectionString::value(const QString &key) const
{
    for (const auto &pair : m_pairs) {
        // The first match in the list is the value returned.
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return {};
}

bool ConnectionString::contains(const QString &key) const
{
    for (const auto &pair : m_pairs) {
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString ConnectionString::quoteValue(const QString &value)
{
    // A value is left as it is only when it has no ";", does not start with a quote and has no
    // surrounding whitespace; anything else would read back differently.
    const bool plain = !value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('"'))
                       && !value.startsWith(QLatin1Char('\'')) && value.trimmed() == value;
    if (plain)
        return value;
    QString quoted = value;
    // Inner double quotes are doubled, so a;"b becomes "a;""b", which parse reads back as a;"b.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
