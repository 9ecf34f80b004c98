// korprint-host [--dialog] [--type TYPE] [--size SIZE] KIND [DRUG_ID]: prints one sheet of the
// print library for a drug and reports the library's error when the call fails. --help shows
// the usage.

#include "ErrorBoundary.h"
#include "QELComPrint.h"
#include "QtMessageService.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace {

// print() treats any kind other than the first four as the Proheart form. That is sound only
// because main accepts no kind outside this list, which leaves "pcf" as the only such kind.
const QStringList Kinds{QStringLiteral("client"), QStringLiteral("drug"), QStringLiteral("acf"), QStringLiteral("ocf"),
                        QStringLiteral("pcf")};

void printUsage(std::FILE *to)
{
    std::fputs("usage: korprint-host [--dialog] [--type TYPE] [--size SIZE] KIND [DRUG_ID]\n"
               "  KIND     client (client information sheet), drug (drug information sheet),\n"
               "           acf (anesthesia consent), ocf (off-label consent) or pcf (Proheart 6 consent)\n"
               "  DRUG_ID  the drug's ID, -32768 to 32767 (every kind but pcf; a negative one after --)\n"
               "  --dialog shows the print dialog; without it the page goes to the default printer\n"
               "  --type   the animal type of the client information, as the drug database names it\n"
               "           (client and drug)\n"
               "  --size   Small, Large or Both (client and drug)\n"
               "  --help   shows this text\n"
               "DXO_PRINT_TO_PDF=FILE sends the page to a PDF file.\n",
               to);
}

// Exit code 2 marks a usage error, apart from 1 for a library error and 0 for success.
int usage(const QString &why)
{
    std::fprintf(stderr, "korprint-host: %s\n", qPrintable(why));
    printUsage(stderr);
    return 2;
}

// Answered before the application starts, so that it needs no display.
bool asksForHelp(int argc, char **argv)
{
    // Stops at "--", so anything after the option terminator stays a positional argument and is
    // never taken as a help request.
    for (int i = 1; i < argc && qstrcmp(argv[i], "--") != 0; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

void print(const QString &kind, qint16 drugId, bool dialog, const QString &type, const QString &size)
{
    QELComPrint printer;
    if (kind == QLatin1String("client"))
        printer.PrintClientInfo(drugId, dialog, type, size);
    else if (kind == QLatin1String("drug"))
        printer.PrintDrugInfo(drugId, dialog, type, size);
    else if (kind == QLatin1String("acf"))
        printer.PrintAnesthesiaConsentForm(drugId, dialog);
    else if (kind == QLatin1String("ocf"))
        printer.PrintOffLabelConsentForm(drugId, dialog);
    else
        printer.PrintProheartConsentForm(dialog);
}

}

int main(int argc, char **argv)
{
    if (asksForHelp(argc, argv)) {
        printUsage(stdout);
        return 0;
    }
    // The drug database lies beside the library, in the program folder.
    if (qEnvironmentVariableIsEmpty("DXO_HOME"))
        qputenv("DXO_HOME", QFile::encodeName(QELComPrint::libraryFolder()));
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korprint-host"));
    QtMessageService messageBoxes;
    // The scope keeps messageBoxes as the message service until main returns, so a print command
    // that fails or is disabled is shown in a Qt message box.
    const MessageService::Scope showBoxes(&messageBoxes);

    QCommandLineParser parser;
    const QCommandLineOption dialog(QStringLiteral("dialog"));
    const QCommandLineOption type(QStringLiteral("type"), QString(), QStringLiteral("TYPE"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("SIZE"));
    parser.addOptions({dialog, type, size});
    // Uses parse rather than process, so an unknown option returns the parser's error text through
    // usage() with exit code 2 instead of letting the parser end the program itself.
    if (!parser.parse(QApplication::arguments()))
        return usage(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || !Kinds.contains(positional.first()))
        return usage(QStringLiteral("KIND must be client, drug, acf, ocf or pcf"));
    const QString kind = positional.first();
    // Stays 0 for pcf, which takes no ID; print() does not pass it on for that kind.
    qint16 drugId = 0;
    if (kind == QLatin1String("pcf")) {
        if (positional.size() != 1)
            return usage(QStringLiteral("pcf takes no drug ID"));
    } else {
        bool ok = false;
        // With a missing ID or extra arguments, ok stays false. toShort also fails for values
        // outside qint16, so both "40000" and "abc" give a usage error.
        if (positional.size() == 2)
            drugId = positional.at(1).toShort(&ok);
        if (!ok)
            return usage(QStringLiteral("a drug ID from -32768 to 32767 is needed"));
    }

    // Only DxoError is caught, and its number is printed both signed and as eight hex digits. For
    // example, KorprintError::NoSuchDrug, 0x80040000 + 1101, shows as -2147220403 (0x8004044D).
    // The program then exits with 1.
    try {
        print(kind, drugId, parser.isSet(dialog), parser.value(type), parser.value(size));
    } catch (const DxoError &error) {
        std::fprintf(stderr, "korprint-host: error %d (0x%08X) from %s: %s\n", error.number(),
                     static_cast<unsigned>(error.number()), qPrintable(error.source()),
                     qPrintable(error.description()));
        return 1;
    }
    return 0;
}
