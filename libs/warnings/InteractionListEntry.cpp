/*
 * Composes one list entry from the result text, an optional washout sentence and the history
 * blocks. The 145-blank filler keeps everything after the result out of the list's view.
 */
#include "InteractionListEntry.h"

#include "ShortDate.h"

namespace InteractionListEntry {

namespace {
const QString CrLf = QStringLiteral("\r\n");

QString block(const HistoryBlock &history, const QLocale &locale)
{
    QString text = QStringLiteral("Previous Prescriptions for ") + history.drugName + QLatin1Char(':') + CrLf;
    for (const Prescription &p : history.prescriptions) {
        text += QStringLiteral("Start Date: ") + ShortDate::format(p.start, locale) + QStringLiteral("  End Date: ")
            + ShortDate::format(p.end, locale) + CrLf;
    }
    return text;
}
}

QString compose(const QString &result, const QList<HistoryBlock> &blocks, Washout washout, const QLocale &locale)
{
    const QString filler(FillerBlanks, QLatin1Char(' '));
    QString entry = result;
    // No line break follows the sentence; the next filler comes directly after it.
    if (washout == Washout::Included)
        entry += filler + CrLf + WashoutSentence;
    for (qsizetype i = 0; i < blocks.size(); ++i)
        entry += (i == 0 ? filler + CrLf : CrLf) + block(blocks.at(i), locale);
    return entry;
}

}
