#pragma once

#include "ClientInfoByDrug.h"
#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "KorbaseTestEnvironment.h"
#include "KorprintBrowserForm.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintSink.h"
#include "QELComPrint.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace KorprintTest {

// The animal types are Cats, Dogs and Horses (and General). Carprofen (5) has two brands, client information of each size and of size "General", and
// washout comments; Xylazine (2) has rows of its own; Abcdef (1) has nothing; no drug has ID 99.
inline const char *const DrugRows =
    "INSERT INTO drugs (DrugID, Generic_Name) VALUES (5, 'Carprofen'), (2, 'Xylazine'), (1, 'Abcdef');"
    "INSERT INTO animalTypes VALUES ('General', 'Small Animal', 0), ('Cats', 'Small Animal', 1),"
    " ('Dogs', 'Small Animal', 2), ('Horses', 'Large Animal', 3);"
    "INSERT INTO brandNames VALUES (5, 'Rimadyl'), (5, 'Novox'), (2, 'Rompun');"
    "INSERT INTO clientInfo VALUES"
    " (5, 'General', 'Small Animal', 'Give with food.'), (5, 'Cats', 'Small Animal', 'Watch cats closely.'),"
    " (2, 'General', 'Small Animal', 'Xylazine sedates.'), (5, 'General', 'Large Animal', 'Not for foals.'),"
    " (5, 'Horses', 'Large Animal', 'Horses only.'), (5, 'General', 'General', 'For every animal.');"
    "INSERT INTO washout_Periods VALUES (5, 7, 'Wait seven days.');";

// The texts of Carprofen's client information, in stored order.
inline const QStringList CarprofenTexts{"Give with food.", "Watch cats closely.", "Not for foals.", "Horses only.",
                                        "For every animal."};

// Stands in for "KORMONO.ClientInfoByDrug": the real query over the test database, with every
// call written to `calls` as "drugID 5", "createRS SIZE=[Small]",
// "createRSType AnimalType=[Cats] AnimalSize=[Small Animal]", "cleanup".
class RecordingClientInfoByDrug : public FactoryObject, public IClientInfoByDrug {
public:
    explicit RecordingClientInfoByDrug(QStringList &calls) : m_calls(calls) {}

    std::shared_ptr<Recordset> qrs() override { return m_real.qrs(); }
    void setQrs(std::shared_ptr<Recordset> rows) override { m_real.setQrs(std::move(rows)); }
    qint16 drugID() const override { return m_real.drugID(); }
    void setDrugID(qint16 id) override
    {
        m_calls << QStringLiteral("drugID %1").arg(id);
        m_real.setDrugID(id);
    }
    QString drugName() const override { return m_real.drugName(); }
    void setDrugName(const QString &name) override { m_real.setDrugName(name); }
    qint16 getDrugIDFromGenericName(const QString &name) override { return m_real.getDrugIDFromGenericName(name); }
    qint16 getDrugIDFromBrandName(const QString &name) override { return m_real.getDrugIDFromBrandName(name); }
    void createRS(const QString &classCode, const QString &size) override
    {
        m_calls << QStringLiteral("createRS SIZE=[%1]").arg(size);
        m_real.createRS(classCode, size);
    }
    void createRSType(const QString &classCode, const QString &type, const QString &size) override
    {
        m_calls << QStringLiteral("createRSType AnimalType=[%1] AnimalSize=[%2]").arg(type, size);
        m_real.createRSType(classCode, type, size);
    }
    void cleanup() override
    {
        m_calls << QStringLiteral("cleanup");
        m_real.cleanup();
    }

private:
    QStringList &m_calls;
    ClientInfoByDrug m_real;
};

// What a fragment reads as once an element holds it: an element's inner HTML is compared
// with the fragment put through the same parser.
inline QString asFilled(const QString &fragment)
{
    const auto document = HtmlDocument::fromHtml(QStringLiteral("<html><body><div id=\"x\"></div></body></html>"));
    document->setInnerHtml(QStringLiteral("x"), fragment);
    return document->innerHtml(QStringLiteral("x"));
}

// A program folder with the small drug database (and no templates: the library reads its
// own), the practice's settings and prints going to a PDF file, the print dialog counted and
// answered by the test; every message box is recorded.
class KorprintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        if (withPracticeSettings)
            PageTestSupport::addPracticeSettings(settingsKey());
        PageSetup::createDefaultsIfMissing();
        pdfOutput.emplace(pdf());
        dialogHandler.emplace([this](QPrinter &, QWidget *) {
            ++printDialogs;
            if (duringDialog)
                duringDialog();
            return printDialogAnswer;
        });
    }

    static RegistryKey settingsKey()
    {
        return RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"));
    }

    QString pdf() const { return out.filePath(QStringLiteral("sheet.pdf")); }
    bool printed() const { return QFileInfo::exists(pdf()); }
    void forgetPrint() const { QFile::remove(pdf()); }

    // The library's window (loaded by the first call) and what an element of its page holds.
    static korprint::hdnBrowserForm *window() { return korprint::hdnBrowserForm::loaded(); }
    static QString filled(const char *id) { return window()->WebBrowser3()->Document()->innerHtml(QLatin1String(id)); }

    QStringList pdfLineTexts() const { return PageTestSupport::pdfLineTexts(pdf()); }
    bool hasLineContaining(const QString &text) const { return PageTestSupport::hasLineContaining(pdf(), text); }

    static void expectPageSetupPutBack() { PageTestSupport::expectPageSetupPutBack(); }

    // The error a call raised, or nothing.
    static std::optional<DxoError> errorOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const DxoError &error) {
            return error;
        }
        return std::nullopt;
    }

    bool withPracticeSettings = true; // a fixture may start without them
    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    QTemporaryDir out;
    PageTestSupport::ScopedArialFont font{PageTestSupport::PageTestFonts.first()};
    int printDialogs = 0;
    bool printDialogAnswer = true;
    std::function<void()> duringDialog;
    // Last, so they go first: the handler uses the members above.
    std::optional<PrintSink::PdfOutputScope> pdfOutput;
    std::optional<PrintSink::DialogHandlerScope> dialogHandler;
};

}
