#include "InteractionResultDrugs.h"

#include <algorithm>
#include <optional>

namespace InteractionResultDrugs {

namespace {

// The checked drugs, longest name first, so that "A: B" is preferred to "A" when both fit.
QList<CheckedDrug> longestFirst(const QList<CheckedDrug> &checked)
{
    QList<CheckedDrug> sorted = checked;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CheckedDrug &a, const CheckedDrug &b) { return a.name.size() > b.name.size(); });
    return sorted;
}

// The drug whose name, followed by `after`, begins `text`.
std::optional<CheckedDrug> leading(const QString &text, const QString &after, const QList<CheckedDrug> &sorted)
{
    for (const CheckedDrug &drug : sorted) {
        if (!drug.name.isEmpty() && text.startsWith(drug.name + after))
            return drug;
    }
    return std::nullopt;
}

NamedDrug named(const CheckedDrug &drug)
{
    return {drug.name, drug.id};
}

// The text from the second character up to the first "]".
QString firstBracketed(const QString &result)
{
    const qsizetype close = result.indexOf(QLatin1Char(']'), 1);
    return close < 0 ? result.mid(1) : result.mid(1, close - 1);
}

// The text after the first "[" from the second character on, up to its next "]".
QString secondBracketed(const QString &result)
{
    const qsizetype open = result.indexOf(QLatin1Char('['), 1);
    if (open < 0)
        return {};
    const qsizetype close = result.indexOf(QLatin1Char(']'), open + 1);
    return close < 0 ? result.mid(open + 1) : result.mid(open + 1, close - open - 1);
}

// "[name" + link + …: the checked drug whose name stands in the first brackets.
std::optional<CheckedDrug> bracketed(const QString &result, const QString &link, const QList<CheckedDrug> &sorted)
{
    if (!result.startsWith(QLatin1Char('[')))
        return std::nullopt;
    return leading(result.mid(1), link, sorted);
}

}

NamedDrug ofGeneral(const QString &result, const QList<CheckedDrug> &checked)
{
    if (const auto drug = leading(result, QStringLiteral(": "), longestFirst(checked)))
        return named(*drug);
    return {result.section(QLatin1Char(':'), 0, 0), 0};
}

QList<NamedDrug> ofDrugPair(const QString &result, const QList<CheckedDrug> &checked)
{
    const QList<CheckedDrug> sorted = longestFirst(checked);
    // Each first drug that fits, longest first, until the rest names a second drug.
    QList<NamedDrug> firstOnly;
    if (result.startsWith(QLatin1Char('['))) {
        for (const CheckedDrug &first : sorted) {
            const QString head = QLatin1Char('[') + first.name + DrugLink;
            if (first.name.isEmpty() || !result.startsWith(head))
                continue;
            const QString rest = result.mid(head.size());
            if (const auto second = leading(rest, QStringLiteral("]: "), sorted))
                return {named(first), named(*second)};
            if (firstOnly.isEmpty())
                firstOnly = {named(first), NamedDrug{rest.left(rest.indexOf(QStringLiteral("]: "))), 0}};
        }
    }
    if (!firstOnly.isEmpty())
        return firstOnly;
    return {NamedDrug{firstBracketed(result), 0}, NamedDrug{secondBracketed(result), 0}};
}

NamedDrug ofCategory(const QString &result, const QList<CheckedDrug> &checked)
{
    if (const auto drug = bracketed(result, CategoryLink, longestFirst(checked)))
        return named(*drug);
    return {firstBracketed(result), 0};
}

}
