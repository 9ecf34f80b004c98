// chart-host KIND [ROWS]: shows the antiparasitic chart of KIND (Cats, Cattle, Dogs, Horses,
// Poultry, Sheep or Swine) with ROWS rows to a column (20 when left out) in a window that takes
// the size the control asks for.

#include "ErrorBoundary.h"
#include "HostProgramFolder.h"
#include "QtMessageService.h"
#include "ScreenFit.h"
#include "ctrlMain.h"

#include <QWidget>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: chart-host KIND [ROWS]\n"
               "  KIND  Cats, Cattle, Dogs, Horses, Poultry, Sheep or Swine\n"
               "  ROWS  rows to a chart column, 1 to 32767 (20 when left out)\n",
               stderr);
    return 2;
}

}

int main(int argc, char **argv)
{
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
