/*
 * Rewrites Jet SQL text for SQLite by cutting it into tokens, passing the tokens through three
 * rewrites and joining them back. Tokenizing loses no character, so joining unchanged tokens gives
 * back the exact input. Each rewrite acts only on the token patterns it recognises and copies
 * everything else. A quoted span is a single token that no rewrite looks into. toSqlite runs the
 * passes in order (the DELETE star, then column types, then bracketed joins), and toSqliteUtf8
 * puts a per-thread cache of UTF-8 results in front of it.
 */
#include "JetSqlDialect.h"

#include <QHash>
#include <QList>

#include <optional>

namespace JetSqlDialect {
namespace {

// Word is a run of letters, digits, '_' and '$'; Quoted is a quoted or bracketed span with its
// quotes; Space is a run of white space; Punct is any other single character.
enum class Kind { Word, Quoted, Space, Punct };

struct Token {
    Kind kind;
    QString text;

    // Words compare without case, so "join", "Join" and "JOIN" all match. A quoted name never
    // counts as a word.
    bool isWord(QLatin1String word) const { return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0; }
    bool isPunct(char c) const { return kind == Kind::Punct && text.size() == 1 && text.at(0) == QLatin1Char(c); }
};
using Tokens = QList<Token>;

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Every character of `sql` lands in exactly one token, in order, so join(tokenize(s)) equals s.
// Digits are word characters, so "1.5" becomes the word "1", the sign "." and the word "5".
Tokens tokenize(const QString &sql)
{
    Tokens tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            tokens.append({Kind::Space, sql.mid(start, i - start)});
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            tokens.append({Kind::Word, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // '[' is closed by ']' and every other quote by itself. A bracketed name has no
            // doubling rule, so it ends at its first ']'.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            // An unclosed quote runs to the end of the text, so the rest of the statement becomes
            // one Quoted token and no rewrite looks into it.
            while (i < n) {
                if (sql.at(i) == close) {
                    // A doubled quote stands for one inside the quotes.
                    if (close != QLatin1Char(']') && i + 1 < n && sql.at(i + 1) == close) {
                        // In 'It''s' the pair is stepped over, so the whole literal stays one
                        // token.
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.append({Kind::Quoted, sql.mid(start, i - start)});
        } else {
            ++i;
            tokens.append({Kind::Punct, QString(c)});
        }
    }
    return tokens;
}

QString join(const Tokens &tokens)
{
    QString text;
    for (const Token &t : tokens)
        text += t.text;
    return text;
}

// Drops leading and trailing Space tokens, so a rewritten piece carries only the spaces that the
// rewrite itself adds.
Tokens trimmed(Tokens tokens)
{
    while (!tokens.isEmpty() && tokens.first().kind == Kind::Space)
        tokens.removeFirst();
    while (!tokens.isEmpty() && tokens.last().kind == Kind::Space)
        tokens.removeLast();
    return tokens;
}

// Index of the ")" that closes the "(" at `open`, or -1.
qsizetype matchingClose(const Tokens &tokens, qsizetype open)
{
    // Brackets inside quotes belong to a Quoted token and are not counted. With no balancing ')'
    // the result is -1, which every caller treats as leaving the text as written.
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        if (tokens[i].isPunct('('))
            ++depth;
        else if (tokens[i].isPunct(')') && --depth == 0)
            return i;
    }
    return -1;
}

qsizetype nextSignificant(const Tokens &tokens, qsizetype from)
{
    for (qsizetype i = from; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Space)
            return i;
    }
    return -1;
}

// The pointer points into `tokens`, and appending to `tokens` can invalidate it, so each caller
// reads it before appending.
const Token *lastSignificant(const Tokens &tokens, qsizetype before)
{
    for (qsizetype i = before - 1; i >= 0; --i) {
        if (tokens[i].kind != Kind::Space)
            return &tokens[i];
    }
    return nullptr;
}

bool isOneOf(const Token &t, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (t.isWord(QLatin1String(w)))
            return true;
    }
    return false;
}

bool isOuterJoinWord(const Token &t)
{
    // A join spelled with any of these words keeps its brackets, because only inner joins may have
    // their conditions merged.
    return isOneOf(t, {"LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL"});
}

// The words and signs at bracket depth 0 of `tokens` that decide whether a bracketed join
// may be flattened: it must join with INNER joins only and hold at least one JOIN.
bool isInnerJoinExpression(const Tokens &tokens)
{
    int depth = 0;
    bool hasJoin = false;
    for (const Token &t : tokens) {
        if (t.isPunct('('))
            ++depth;
        else if (t.isPunct(')'))
            --depth;
        else if (depth == 0) {
            // A comma list, a subquery or USING at the top level keeps the brackets. Words inside
            // deeper brackets are not examined, so "(b INNER JOIN (SELECT ...) s ON x)" still
            // qualifies.
            if (isOuterJoinWord(t) || t.isPunct(',') || isOneOf(t, {"SELECT", "USING"}))
                return false;
            if (t.isWord(QLatin1String("JOIN")))
                hasJoin = true;
        }
    }
    // A bracket with no JOIN, such as "(a)" or "(x + 1)", is not a join and is kept.
    return hasJoin;
}

// Where the ON condition that starts at `from` ends: the first clause word, join word,
// unmatched ")" or ";" at its own bracket depth.
qsizetype conditionEnd(const Tokens &tokens, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (t.isPunct('(')) {
            ++depth;
        } else if (t.isPunct(')')) {
            // A ')' that opened nowhere inside the condition closes a bracket around the whole
            // join, so the condition stops before it.
            if (depth == 0)
                return i;
            --depth;
        } else if (depth == 0
                   && (t.isPunct(';')
                       || isOneOf(t, {"WHERE", "ORDER", "GROUP", "HAVING", "UNION", "EXCEPT", "INTERSECT", "LIMIT",
                                      "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "JOIN"}))) {
            return i;
        }
    }
    // Reaching the end means the condition is the rest of the statement.
    return tokens.size();
}

Tokens flattenJoins(const Tokens &tokens);

// Appends `inner` (already flat) to `out`, with `outerCondition` joined to its last ON.
void appendWithCondition(Tokens &out, const Tokens &inner, const Tokens &outerCondition)
{
    int depth = 0;
    // Only an ON at the top level of `inner` counts. It belongs to the last join, which is the
    // join the outer condition is ANDed onto.
    qsizetype lastOn = -1;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i].isPunct('('))
            ++depth;
        else if (inner[i].isPunct(')'))
            --depth;
        else if (depth == 0 && inner[i].isWord(QLatin1String("ON")))
            lastOn = i;
    }
    const Token space{Kind::Space, QStringLiteral(" ")};
    // With no ON at all, as in "b INNER JOIN c", the outer condition becomes the last join's ON.
    if (lastOn < 0) {
        out += inner;
        out += space;
        out += Token{Kind::Word, QStringLiteral("ON")};
        out += space;
        out += outerCondition;
        return;
    }
    // Each condition gets its own brackets, so an OR in either one cannot bind across the added
    // AND.
    out += inner.mid(0, lastOn + 1);
    out += space;
    out += Token{Kind::Punct, QStringLiteral("(")};
    out += trimmed(inner.mid(lastOn + 1));
    out += Token{Kind::Punct, QStringLiteral(")")};
    out += space;
    out += Token{Kind::Word, QStringLiteral("AND")};
    out += space;
    out += Token{Kind::Punct, QStringLiteral("(")};
    out += outerCondition;
    out += Token{Kind::Punct, QStringLiteral(")")};
}

// Copies tokens through, replacing each qualifying bracket after FROM or JOIN with its own
// flattened content. A bracket that does not qualify is copied as a single '(' token and the scan
// carries on inside it, so joins nested in subqueries and other brackets are still found.
Tokens flattenJoins(const Tokens &tokens)
{
    Tokens out;
    qsizetype i = 0;
    while (i < tokens.size()) {
        const Token &t = tokens[i];
        if (!t.isPunct('(')) {
            out.append(t);
            ++i;
            continue;
        }
        const Token *before = lastSignificant(out, out.size());
        const qsizetype close = matchingClose(tokens, i);
        const bool afterFrom = before && before->isWord(QLatin1String("FROM"));
        const bool afterJoin = before && before->isWord(QLatin1String("JOIN"));
        if (close < 0 || !(afterFrom || afterJoin)) {
            out.append(t);
            ++i;
            continue;
        }
        const Tokens innerRaw = tokens.mid(i + 1, close - i - 1);
        if (!isInnerJoinExpression(innerRaw)) {
            out.append(t);
            ++i;
            continue;
        }
        // Dropping the brackets after JOIN leaves the ON that follows them with no join of its
        // own, so that condition is moved onto the last ON inside.
        if (afterJoin) {
            // Only an inner join may take the bracketed join's conditions along.
            qsizetype joinAt = out.size() - 1;
            while (joinAt >= 0 && out[joinAt].kind == Kind::Space)
                --joinAt;
            const Token *joinKind = lastSignificant(out, joinAt);
            const qsizetype on = nextSignificant(tokens, close + 1);
            if ((joinKind && isOuterJoinWord(*joinKind)) || on < 0 || !tokens[on].isWord(QLatin1String("ON"))) {
                out.append(t);
                ++i;
                continue;
            }
            // The condition runs up to the next clause word, join word, unmatched ')' or ';', and
            // `end` is where copying resumes.
            const qsizetype end = conditionEnd(tokens, on + 1);
            Tokens condition = tokens.mid(on + 1, end - on - 1);
            // Spaces that ended the condition are set aside and written after the rebuilt text, so
            // "... ON y WHERE" keeps its space before WHERE.
            Tokens trailing;
            while (!condition.isEmpty() && condition.last().kind == Kind::Space)
                trailing.prepend(condition.takeLast());
            // Both the bracket's content and the moved condition are flattened first, so nested
            // brackets inside either one are rewritten too.
            appendWithCondition(out, trimmed(flattenJoins(innerRaw)), trimmed(flattenJoins(condition)));
            out += trailing;
            i = end;
        } else {
            // After FROM the brackets are simply dropped, and the joins inside keep their own ON.
            // For example, "FROM (a INNER JOIN b ON x) WHERE" becomes "FROM a INNER JOIN b ON x
            // WHERE".
            out += trimmed(flattenJoins(innerRaw));
            i = close + 1;
        }
    }
    return out;
}

Tokens removeDeleteStar(const Tokens &tokens)
{
    // Acts only when DELETE, '*' and FROM are the first three significant tokens. "DELETE * FROM
    // t" keeps "DELETE " and resumes at FROM, giving "DELETE FROM t".
    const qsizetype first = nextSignificant(tokens, 0);
    if (first < 0 || !tokens[first].isWord(QLatin1String("DELETE")))
        return tokens;
    const qsizetype star = nextSignificant(tokens, first + 1);
    if (star < 0 || !tokens[star].isPunct('*'))
        return tokens;
    const qsizetype from = nextSignificant(tokens, star + 1);
    if (from < 0 || !tokens[from].isWord(QLatin1String("FROM")))
        return tokens;
    Tokens out = tokens.mid(0, star);
    out += tokens.mid(from);
    return out;
}

enum class TypeClass { Text, Integer, Real, Date };

std::optional<TypeClass> jetTypeClass(const Token &t)
{
    // A type word not in these lists, such as BLOB or COUNTER, leaves the column definition
    // unchanged.
    if (isOneOf(t, {"MEMO", "LONGTEXT", "LONGCHAR", "NOTE", "NTEXT", "TEXT", "CHAR", "CHARACTER", "VARCHAR",
                    "NCHAR", "NVARCHAR", "STRING", "ALPHANUMERIC"}))
        return TypeClass::Text;
    if (isOneOf(t, {"LONG", "INT", "INTEGER", "INTEGER1", "INTEGER2", "INTEGER4", "SHORT", "SMALLINT", "BYTE",
                    "TINYINT"}))
        return TypeClass::Integer;
    if (isOneOf(t, {"DOUBLE", "SINGLE", "FLOAT", "FLOAT4", "FLOAT8", "REAL", "CURRENCY", "MONEY"}))
        return TypeClass::Real;
    if (isOneOf(t, {"DATETIME", "DATE", "TIME", "TIMESTAMP"}))
        return TypeClass::Date;
    return std::nullopt;
}

// Rewrites the type of one column definition (`def` starts at the column name).
Tokens rewriteColumnDefinition(const Tokens &def)
{
    const qsizetype name = nextSignificant(def, 0);
    // Table constraints sit in the same list but start with a keyword instead of a name, and they
    // have no type to rewrite.
    if (name < 0 || isOneOf(def[name], {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"}))
        return def;
    // The type must be the next significant token after the name. A quoted type is not a Word, so
    // it is copied as written.
    const qsizetype type = nextSignificant(def, name + 1);
    if (type < 0)
        return def;
    const std::optional<TypeClass> typeClass = jetTypeClass(def[type]);
    if (!typeClass)
        return def;
    Tokens out = def.mid(0, type);
    qsizetype rest = type + 1;
    // A size, "Text(50)", means nothing to SQLite; it is dropped with the type.
    const qsizetype size = nextSignificant(def, rest);
    if (size >= 0 && def[size].isPunct('(')) {
        const qsizetype close = matchingClose(def, size);
        // If the size bracket is unbalanced, it is kept after the new type.
        if (close > 0)
            rest = close + 1;
    }
    // A definition that names its own collation gets plain TEXT, so no second COLLATE is added.
    bool hasCollate = false;
    for (qsizetype i = rest; i < def.size(); ++i)
        hasCollate = hasCollate || def[i].isWord(QLatin1String("COLLATE"));
    switch (*typeClass) {
    case TypeClass::Text:
        // "Note Memo NOT NULL" becomes "Note TEXT COLLATE NOCASE NOT NULL". The new type is a
        // single Word token holding spaces, and no later pass matches it as a keyword.
        out += Token{Kind::Word, hasCollate ? QStringLiteral("TEXT") : QStringLiteral("TEXT COLLATE NOCASE")};
        break;
    case TypeClass::Integer:
        out += Token{Kind::Word, QStringLiteral("INTEGER")};
        break;
    case TypeClass::Real:
        out += Token{Kind::Word, QStringLiteral("REAL")};
        break;
    case TypeClass::Date:
        out += Token{Kind::Word, QStringLiteral("TEXT")};
        break;
    }
    out += def.mid(rest);
    return out;
}

Tokens rewriteColumnTypes(const Tokens &tokens)
{
    // Only statements whose second significant word is TABLE are examined, so "CREATE TEMP TABLE"
    // is copied as written.
    const qsizetype first = nextSignificant(tokens, 0);
    if (first < 0)
        return tokens;
    const qsizetype second = nextSignificant(tokens, first + 1);
    if (second < 0 || !tokens[second].isWord(QLatin1String("TABLE")))
        return tokens;

    if (tokens[first].isWord(QLatin1String("CREATE"))) {
        // The column list is the first '(' after TABLE. Without a balanced one, the statement is
        // left alone.
        qsizetype open = -1;
        for (qsizetype i = second + 1; i < tokens.size() && open < 0; ++i) {
            if (tokens[i].isPunct('('))
                open = i;
        }
        const qsizetype close = open < 0 ? -1 : matchingClose(tokens, open);
        if (close < 0)
            return tokens;
        Tokens out = tokens.mid(0, open + 1);
        int depth = 0;
        qsizetype start = open + 1;
        // Each depth-0 comma, and the closing ')', ends one definition. The commas in
        // "Decimal(10,2)" are at depth 1 and do not split it. The ')' at `close` is taken by the
        // split branch, so depth never drops for it.
        for (qsizetype i = open + 1; i <= close; ++i) {
            const Token &t = tokens[i];
            if (t.isPunct('(')) {
                ++depth;
            } else if ((t.isPunct(',') && depth == 0) || i == close) {
                // The piece starts right after '(' or ',' and so may begin with a space, which
                // rewriteColumnDefinition skips and keeps.
                out += rewriteColumnDefinition(tokens.mid(start, i - start));
                out.append(t);
                start = i + 1;
            } else if (t.isPunct(')')) {
                --depth;
            }
        }
        out += tokens.mid(close + 1);
        return out;
    }

    if (tokens[first].isWord(QLatin1String("ALTER"))) {
        for (qsizetype i = second + 1; i < tokens.size(); ++i) {
            // Only the first ADD is rewritten, and everything after it is treated as one column
            // definition. An optional COLUMN word is stepped over.
            if (tokens[i].isWord(QLatin1String("ADD"))) {
                qsizetype column = nextSignificant(tokens, i + 1);
                if (column >= 0 && tokens[column].isWord(QLatin1String("COLUMN")))
                    column = nextSignificant(tokens, column + 1);
                if (column < 0)
                    return tokens;
                Tokens out = tokens.mid(0, column);
                out += rewriteColumnDefinition(tokens.mid(column));
                return out;
            }
        }
    }
    return tokens;
}

bool mayNeedRewrite(const QString &sql)
{
    // A quick test on the raw text. Each rewrite needs DELETE, CREATE, ALTER, or JOIN together
    // with a bracket, so text without them would come back unchanged anyway. A match inside a name
    // such as "created" costs only a full pass that changes nothing.
    return sql.contains(QLatin1String("delete"), Qt::CaseInsensitive)
           || sql.contains(QLatin1String("create"), Qt::CaseInsensitive)
           || sql.contains(QLatin1String("alter"), Qt::CaseInsensitive)
           || (sql.contains(QLatin1Char('(')) && sql.contains(QLatin1String("join"), Qt::CaseInsensitive));
}
}

QString toSqlite(const QString &jetSql)
{
    if (!mayNeedRewrite(jetSql))
        return jetSql;
    Tokens tokens = tokenize(jetSql);
    tokens = removeDeleteStar(tokens);
    tokens = rewriteColumnTypes(tokens);
    tokens = flattenJoins(tokens);
    // Unchanged tokens join back to their exact original text, spaces and quotes included.
    return join(tokens);
}

QByteArray toSqliteUtf8(const QString &jetSql)
{
    // Long texts are statements that carry a user's note or a list: seldom run twice.
    constexpr qsizetype LongestKept = 2000;
    constexpr qsizetype MostKept = 256;
    // Each thread has its own cache, so no lock is taken. Entries are keyed by the exact text,
    // letter case included.
    thread_local QHash<QString, QByteArray> kept;
    if (jetSql.size() > LongestKept)
        return toSqlite(jetSql).toUtf8();
    const auto found = kept.constFind(jetSql);
    if (found != kept.constEnd())
        return found.value();
    // At 256 entries the whole cache is emptied before the new entry is stored, so it never holds
    // more than 256 texts.
    if (kept.size() >= MostKept)
        kept.clear();
    return kept.insert(jetSql, toSqlite(jetSql).toUtf8()).value();
}
}
