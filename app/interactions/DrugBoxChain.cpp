/*
 * Tracks the ten drug boxes in parallel lists indexed by box: the ID each box last took, whether
 * its text last matched, and whether it is open, plus the highest filled index. take, miss,
 * emptied and close update that state as the window reports box events. refusal and
 * removeDuplicateDrugs read it when a check is asked for.
 */
#include "DrugBoxChain.h"

#include "MessageService.h"

#include <algorithm>

DrugBoxChain::DrugBoxChain()
    : m_drugID(BoxCount, 0), m_valid(BoxCount, false), m_open(BoxCount, false)
{
    m_open[0] = true;
}

void DrugBoxChain::take(int index, qint16 drugID)
{
    m_drugID[index] = drugID;
    m_lastFilledBox = std::max(m_lastFilledBox, index);
    if (index + 1 < BoxCount)
        m_open[index + 1] = true;
    m_valid[index] = true;
}

void DrugBoxChain::miss(int index)
{
    m_valid[index] = false;
}

void DrugBoxChain::emptied(int index)
{
    for (int after = index + 1; after < BoxCount; ++after)
        m_open[after] = false;
    // Emptying box 0 sets this to -1, so removeDuplicateDrugs keeps nothing and DistinctLast stays
    // -1.
    m_lastFilledBox = index - 1;
}

void DrugBoxChain::close(int index)
{
    if (index > 0)
        m_open[index] = false;
}

std::optional<DrugBoxChain::Refusal> DrugBoxChain::refusal(const QStringList &texts) const
{
    // Every open box counts, not only the filled ones: a typed drug that matched nothing would
    // otherwise be left out in silence, and a check over fewer drugs than the user typed reads
    // as "no interactions".
    for (int i = 0; i < BoxCount; ++i) {
        if (m_open.at(i) && !texts.value(i).isEmpty() && !m_valid.at(i))
            return Refusal{invalidValueMessage(i + 1), MsgStyle::OKOnly | MsgStyle::Exclamation};
    }
    // Reached only when no open box holds non-empty text that failed to match; an empty first box
    // then means nothing was entered.
    if (texts.value(0).isEmpty())
        return Refusal{NoDrugsSelected, MsgStyle::OKOnly};
    return std::nullopt;
}

DrugBoxChain::DistinctList DrugBoxChain::removeDuplicateDrugs() const
{
    DistinctList distinct;
    for (int i = 0; i <= m_lastFilledBox; ++i) {
        if (!distinct.DistinctDrugs.contains(m_drugID.at(i)))
            distinct.DistinctDrugs.append(m_drugID.at(i));
    }
    // Example: boxes 0 to 3 holding 12, 40, 12, 7 give 12, 40, 7 with DistinctLast 2, followed by
    // seven zeros.
    distinct.DistinctLast = static_cast<qint16>(distinct.DistinctDrugs.size() - 1);
    while (distinct.DistinctDrugs.size() < BoxCount)
        distinct.DistinctDrugs.append(0);
    return distinct;
}

QString DrugBoxChain::invalidValueMessage(int boxNumber)
{
    return QStringLiteral("You have entered an invalid value in field 'Drug #%1.' Please correct it and try again.")
        .arg(boxNumber);
}
