// chart-host KIND [ROWS]: shows the antiparasitic chart of KIND (Cats, Cattle, Dogs, Horses,
// Poultry, Sheep or Swine) with ROWS rows to a column (20 when left out) in a window that takes
// the size the control asks for. --help shows the usage.

#include "ErrorBoundary.h"
#include "HostProgramFolder.h"
#include "QtMessageService.h"
#include "ScreenFit.h"
#include "ctrlMain.h"

#include <QWidget>

#include <cstdio>

namespace {

void printUsage(std::FILE *to)
{
    std::fputs("usage: chart-host KIND [ROWS]\n"
               "  KIND  Cats, Cattle, Dogs, Horses, Poultry, Sheep or Swine\n"
               "  ROWS  rows to a chart column, 1 to 32767 (20 when left out)\n"
               "  --help  shows this text\n",
               to);
}

int usage()
{
    printUsage(stderr);
    return 2;
}

// Answered before the application starts, so that it needs no display.
bool asksForHelp(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

}

int main(int argc, char **argv)
{
    if (asksForHelp(argc, argv)) {
        printUsage(stdout);
        return 0;
    }
    HostProgramFolder::useControlLibraryFolder();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chart-host"));
    // A chart wider or higher than the screen scrolls inside it, as the program's windows do.
    ScreenFit::installOnApplication();
    QtMessageService messageBoxes;
    const MessageService::Scope showBoxes(&messageBoxes);

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3)
        return usage();
    qint16 rows = 20;
    if (arguments.size() == 3) {
        bool ok = false;
        rows = arguments.at(2).toShort(&ok);
        if (!ok)
            return usage();
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Devedudezazur Agents in ") + arguments.at(1));
    auto *chart = new ctrlMain(&window);
    chart->setAnimal(arguments.at(1));
    chart->setMaximumRows(rows);
    QObject::connect(chart, &ctrlMain::Resize, &window, [&window, chart](int x, int y) {
        chart->resize(x, y);
        window.setFixedSize(x, y);
    });
    // The error has been shown; without a chart the host has nothing to show.
    if (!ErrorBoundary::run([chart] { chart->Initialize(); }))
        return 1;
    window.show();
    return QApplication::exec();
}
