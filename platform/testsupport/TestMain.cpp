#include "EnterKeyRule.h"
#include "TextBoxRules.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the sources and the built program folder are, for tests that read templates or
    // copy the built databases.
    if (qEnvironmentVariableIsEmpty("DXO_SOURCE_DIR"))
        qputenv("DXO_SOURCE_DIR", DXO_TEST_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("DXO_PROGRAM_DIR"))
        qputenv("DXO_PROGRAM_DIR", DXO_TEST_PROGRAM_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As in the program: every text box takes whole texts and no stray control characters,
    // and windows under test keep the program's rule for Enter.
    TextBoxRules::installOnApplication();
    EnterKeyRule::installOnApplication();
    // The windows' geometry follows the application font: every test starts at the design size
    // in a face the install script provides, whatever the machine's desktop font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    return RUN_ALL_TESTS();
}
