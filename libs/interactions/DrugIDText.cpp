/*
 * Reads drug IDs from text: each trimmed item may have one leading sign and must then be digits
 * only, else it is a type mismatch. Only after that is its size checked, so " 12 " gives 12, "1.5"
 * a type mismatch and "40000" an overflow.
 */
#include "DrugIDText.h"

#include "DxoError.h"

#include <limits>

namespace DrugIDText {
namespace {
const QString kSource = QStringLiteral("KORIAX");

bool isSign(QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('+'); }
}

qint16 toDrugID(const QString &item)
{
    const QString text = item.trimmed();
    const qsizetype digitsFrom = !text.isEmpty() && isSign(text.at(0)) ? 1 : 0;
    // A blank item or a lone sign has no digits and is a type mismatch.
    if (text.size() == digitsFrom)
        throw Errors::typeMismatch(kSource);
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            throw Errors::typeMismatch(kSource);
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw Errors::overflow(kSource); // digits only, so only the size can fail
    return static_cast<qint16>(value);
}

QList<qint16> toDrugIDs(const QString &list)
{
    QList<qint16> ids;
    // Only a wholly empty text gives no items; "1," still splits into an empty last item, which is
    // a type mismatch.
    if (list.isEmpty())
        return ids;
    for (const QString &item : list.split(QLatin1Char(',')))
        ids.append(toDrugID(item));
    return ids;
}

}
