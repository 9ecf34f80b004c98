#include "InteractionResults.h"

#include "IInterax.h"

#include <algorithm>

InteractionResults InteractionResults::of(const IInterax &checker)
{
    return {checker.InteraxGeneralRslt(), checker.InteraxDrugRslt(), checker.InteraxCategoryRslt(),
            checker.InteraxCategoryIDRslt()};
}

bool InteractionResults::isEmpty() const
{
    const auto empty = [](const QStringList &lines) {
        return std::all_of(lines.begin(), lines.end(), [](const QString &line) { return line.isEmpty(); });
    };
    return empty(general) && empty(drugs) && empty(categories);
}
