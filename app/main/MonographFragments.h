#pragma once

#include "AnimalGroupedHtml.h"

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// A name and its interaction text, for the category and drug parts of the interactions.
struct InteractionEntry {
    QString name;
    QString info;
};

// The HTML fragments of the drug monograph and the client information pane, as exact texts.
// Database texts go in as they are stored (they are the drug vendor's content and may carry
// markup); only the topic texts get their CR LF pairs turned into "<br>".
class MonographFragments {
public:
    static const QString PlainFont;            // pharmacology, indications, brand names
    static const QString ContraIndicationsFont;
    static const QString DosagesFont;
    static const QString AdverseEffectsFont;
    static const QString WashoutFont;
    static const QString InteractionsFont;
    static const QString SpecialNotesFont;
    static const QString ClientInfoFont;
    static const QString GeneralInteractionsItem; // "General Interactions"

    static QString crlfToBr(const QString &text);

    // The rows of a topic grouped by animal size (BuildAnimalGroupedHtml) in the monograph's
    // size-2 labels, with a type line per row as the rule says.
    static GroupedHtmlOpenings openings(const QString &textFontTag);
    static QString BuildAnimalGroupedHtml(const QList<AnimalTextRow> &rows, const QString &textFontTag,
                                          TypeLineRule typeLineRule);
    // The same over an open row set, read from its current row to its end (neither moved back
    // nor closed); the rows carry Animal_Size, Animal_Type and textColumn.
    static QString BuildAnimalGroupedHtml(Recordset &rows, const QString &textColumn, const QString &textFontTag,
                                          TypeLineRule typeLineRule);

    // Each element's whole content (with its trailing "<br>").
    static QString genericName(const QString &name);
    static QString fontText(const QString &fontTag, const QString &text); // pharmacology, indications
    static QString brandNames(const QStringList &names);
    static QString groupedTopic(const QString &grouped);
    static QString washoutPeriod(const QString &comments);
    static QString interactions(const QString &generalText, bool hasGeneral, const QList<InteractionEntry> &categories,
                                const QList<InteractionEntry> &drugs);
    static QString specialNotes(const QString &veterinaryForms);
    static QString clientInfoHeader(const QString &genericName);
    static QString clientInfo(const QString &grouped);

    // The parts of the interactions element.
    static QString generalInteractionsPart(const QString &text);
    static QString categoryInteractionsHeader();
    static QString drugInteractionsHeader();
    static QString interactionEntry(const InteractionEntry &entry);
    static QString extraLabelNotice();
};
