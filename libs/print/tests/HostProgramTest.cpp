// korprint-host, the program that prints through the library from outside the program folder
// as another program would: the README's example, a type the drug database does not name, and
// its usage.
#include "KorprintTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class HostProgram : public KorprintTest::KorprintFixture {
protected:
    // Runs the built host with the test's settings (the practice's values and page setup) on the
    // program folder the host finds by itself: the built one, with the demo drug database.
    HostRun run(const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DXO_HOME"));
        environment.insert(QLatin1String(PrintSink::PdfEnvironmentVariable), pdf());
        QProcess host;
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(KORPRINT_HOST), arguments);
        if (!host.waitForFinished(120000) || host.exitStatus() != QProcess::NormalExit)
            return {};
        return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()),
                QString::fromUtf8(host.readAllStandardError())};
    }
};

TEST_F(HostProgram, TheReadmeExamplePrintsTheTypesTextsAndATypeTheDrugDatabaseDoesNotNameIsError5)
{
    const HostRun dog = run({"client", "2", "--type", "Dog", "--size", "Small"});
    EXPECT_EQ(dog.exitCode, 0) << dog.err.toStdString();
    const QString sheet = pdfLineTexts().join(QLatin1Char(' '));
    for (const char *text : {"Pharmaceutical:", "Give with food. Do not give any other pain", "WASHOUT PERIOD:"})
        EXPECT_TRUE(sheet.contains(QLatin1String(text))) << text << "\n" << sheet.toStdString();

    forgetPrint();
    const HostRun dogs = run({"client", "2", "--type", "Dogs", "--size", "Small"});
    EXPECT_EQ(dogs.exitCode, 1);
    EXPECT_TRUE(dogs.err.contains(QStringLiteral("korprint-host: error 5 (0x00000005) from KORPRINT: Invalid procedure "
                                                 "call or argument: the drug database names no animal type \"Dogs\".\n")))
        << dogs.err.toStdString();
    EXPECT_FALSE(printed());
}

TEST_F(HostProgram, AnswersHelpWithItsUsage)
{
    for (const char *help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const HostRun usage = run({QLatin1String(help)});
        EXPECT_EQ(usage.exitCode, 0);
        EXPECT_TRUE(usage.out.startsWith(QStringLiteral("usage: korprint-host [--dialog] [--type TYPE] [--size SIZE] "
                                                        "KIND [DRUG_ID]\n")))
            << usage.out.toStdString();
    }
    EXPECT_FALSE(printed());
}

}
