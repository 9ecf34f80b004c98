#include "ErrorBoundary.h"
#include "Forms.h"
#include "QELInterfaceMain.h"
#include "SettingsSetup.h"
#include "VersionRecord.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DXO"));

    // Until the start-up sequence is in place: make sure the settings key exists, then load
    // the main window over the program folder's databases. An error in its Load ends the
    // program, as the start-up's handler would.
    SettingsSetup().PrepareSettingsKey();
    if (!ErrorBoundary::run([] {
            VersionRecord::Read();
            Forms::get<QELInterfaceMain>()->Load();
        }))
        return 1;
    const int result = QApplication::exec();
    Forms::unloadAll();
    return result;
}
