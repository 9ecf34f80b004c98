#include "ErrorBoundary.h"
#include "Forms.h"
#include "InterfaceWindows.h"
#include "QELInterfaceMain.h"
#include "QELSplash.h"
#include "QtMessageService.h"
#include "ScreenFit.h"
#include "TextBoxRules.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DXO"));
    ScreenFit::installOnApplication();
    TextBoxRules::installOnApplication();
    QtMessageService messageBoxes;
    const MessageService::Scope showBoxes(&messageBoxes);
    InterfaceWindows::serveAll();

    // The splash is the start-up object: its Load runs the start-up, whose last step loads the
    // main window; the main window's Load closes the splash.
    QELSplash *splash = Forms::get<QELSplash>();
    splash->seams().loadMainWindow = [] {
        try {
            Forms::get<QELInterfaceMain>()->Load();
        } catch (...) {
            // A main window whose Load failed is not left half-made on screen.
            Forms::unload<QELInterfaceMain>();
            throw;
        }
    };
    StartupSequence::Outcome outcome = StartupSequence::Outcome::Failed;
    ErrorBoundary::run([&] { outcome = splash->Load(); });
    if (outcome != StartupSequence::Outcome::MainWindowLoaded) {
        // No window is left: the program ends.
        Forms::unloadAll();
        return outcome == StartupSequence::Outcome::Ended ? 0 : 1;
    }
    const int result = QApplication::exec();
    Forms::unloadAll();
    return result;
}
