#include "SQLTidy.h"

QString SQLTidy(const QString &DirtySQL)
{
    qsizetype start = 0;
    qsizetype end = DirtySQL.size();
    while (start < end && DirtySQL.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && DirtySQL.at(end - 1) == QLatin1Char(' '))
        --end;
    QString tidy = DirtySQL.mid(start, end - start);
    tidy.replace(QLatin1Char('\''), QLatin1String("''"));
    return tidy;
}

QString SQLTidyH(const QString &DirtySQL)
{
    QString tidy = SQLTidy(DirtySQL);
    tidy.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return tidy;
}
