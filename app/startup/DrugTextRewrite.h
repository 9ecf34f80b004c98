#pragma once

#include <QString>

// The rewrite behind the drug-text maintenance window: every client-information text of the
// drug database whose animal size and type are both "General" loses the two outdated safety
// sentences and gains the precautions paragraph before it and the safety advice after it.
//
// The rows are read once and each is rewritten by its own row key, all in one transaction on
// one connection: the table has no unique key of its own (a drug may have several general
// rows), and a run cut short must not leave some texts wrapped and others not.
class DrugTextRewrite {
public:
    static const QString OutdatedSentenceA;
    static const QString OutdatedSentenceB;
    static const QString PrecautionsParagraph;
    static const QString SafetyParagraph;

    // The old text without the outdated sentences (exact, case counting), between the
    // precautions paragraph and the safety paragraph.
    static QString NewText(const QString &oldText);

    // Rewrites every general row; the number rewritten. A failure rolls everything back and
    // is raised; failedStatement() then names the statement that failed.
    int Run();

    const QString &failedStatement() const { return m_failedStatement; }

private:
    QString m_failedStatement;
};
