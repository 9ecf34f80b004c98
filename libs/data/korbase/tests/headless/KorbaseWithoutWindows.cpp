// A program without a QApplication and without windows (as a tool, a host of the print
// library or a benchmark is) that runs a KORBASE query on a table the drug database lacks.
// The query's database error box must go to the error stream and the program go on.
// Reports on standard output that it went on and whether Qt Widgets was loaded at all.
#include "ClassCode.h"
#include "rsGenerator.h"

#include <QFile>

#include <cstdio>

int main()
{
    const QString sql = QStringLiteral("SELECT * FROM nosuch");
    rsGenerator query;
    query.newStrSQL(sql);
    query.createRS(MakeClassCode(qint32(sql.size())));
    std::printf("went on\n");

    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool widgets = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Widgets");
    std::printf(widgets ? "Qt Widgets loaded\n" : "no Qt Widgets\n");
    return 0;
}
