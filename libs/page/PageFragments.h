#pragma once

#include "PracticeInfo.h"

#include <QString>
#include <QStringList>

// The fragments every headed page shares, as exact texts. Typed practice values are escaped;
// titles and drug-database texts go in as they stand.
class PageFragments {
public:
    // DocHeader.
    static QString docHeader(const QString &title);
    // PracticeInfo: the name line, Addr1, Addr2 only when it is not "" (a blank one prints),
    // "City, State ZIP" (also when all three are empty) and Phone.
    static QString practiceInfo(const PracticeInfo &practice);
    // The brand names in the order given, each after a blank, joined by ",": " A, B"; "" for none.
    static QString brandList(const QStringList &brandNames);
};
