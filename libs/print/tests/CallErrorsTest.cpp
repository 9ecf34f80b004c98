/*
 * Checks that each way a KORPRINT call can fail raises a DxoError and leaves the library able to
 * print the next good call. The failures covered are an unknown drug, missing practice settings, a
 * call from another thread, a call while the print dialog waits, and a database error. In each
 * case nothing prints, except in the busy case, where only the sheet already waiting in the dialog
 * prints. The fixture's printed(), printDialogs and messages record what reached the printer, the
 * dialog and the message boxes. expectNextGoodCallPrints closes each test.
 */
#include "KorprintTestSupport.h"

#include <thread>

namespace {

class CallErrors : public KorprintTest::KorprintFixture {
protected:
    // After an error, the next good call prints.
    void expectNextGoodCallPrints()
    {
        forgetPrint();
        // Drug 2 with size Both is the known good call; the Xylazine line shows the printed page
        // is drug 2's.
        QELComPrint().PrintClientInfo(2, false, QString(), QStringLiteral("Both"));
        EXPECT_TRUE(printed());
        EXPECT_TRUE(hasLineContaining(QStringLiteral("Xylazine sedates.")));
        expectPageSetupPutBack();
    }

    static void expectKorprintError(const std::optional<DxoError> &error, qint32 number, const char *text)
    {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), number);
        EXPECT_EQ(error->source(), QStringLiteral("KORPRINT"));
        EXPECT_TRUE(error->description().contains(QLatin1String(text))) << error->description().toStdString();
    }
};

// A drug ID that names no drug prints no page with an empty name.
TEST_F(CallErrors, AnUnknownDrugIsAnErrorAndNothingPrints)
{
    // Each public method that takes a drug ID is run with ID 99, which the test database lacks,
    // under both dialog settings. The drug lookup must therefore fail before any dialog opens.
    // PrintProheartConsentForm is left out because it takes no ID.
    const struct {
        const char *name;
        std::function<void()> call;
    } calls[] = {
        {"PrintClientInfo", [] { QELComPrint().PrintClientInfo(99, false, QString(), QStringLiteral("Both")); }},
        {"PrintClientInfo by type", [] { QELComPrint().PrintClientInfo(99, true, QStringLiteral("Cats"), QStringLiteral("Small")); }},
        {"PrintDrugInfo", [] { QELComPrint().PrintDrugInfo(99, false, QString(), QStringLiteral("Large")); }},
        {"PrintAnesthesiaConsentForm", [] { QELComPrint().PrintAnesthesiaConsentForm(99, true); }},
        {"PrintOffLabelConsentForm", [] { QELComPrint().PrintOffLabelConsentForm(99, false); }},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.name);
        forgetPrint();
        // Reset for each case, so the zero check below counts only this call's dialogs.
        printDialogs = 0;
        expectKorprintError(errorOf(c.call), KorprintError::NoSuchDrug, "no drug with ID 99");
        EXPECT_FALSE(printed());
        EXPECT_EQ(printDialogs, 0);
        EXPECT_TRUE(messages.boxes().isEmpty());
        expectNextGoodCallPrints();
    }
}

class CallErrorsWithoutPractice : public CallErrors {
protected:
    CallErrorsWithoutPractice() { withPracticeSettings = false; }
};

TEST_F(CallErrorsWithoutPractice, MissingPracticeSettingsAreTheStoresErrorAndNothingPrints)
{
    // Read afresh in each step, because Practice_Settings exists only after the second step adds
    // it.
    const auto practice = [] { return settingsKey().SubKeys().Item(QStringLiteral("Practice_Settings")).Values(); };
    // The steps build on each other and each leaves one thing missing. First the subkey is absent,
    // then it holds every value but Phone, then Phone is added and Name removed.
    const struct {
        const char *what;
        std::function<void()> arrange;
    } steps[] = {
        {"no Practice_Settings", [] {}},
        {"no Phone", [&] {
             settingsKey().SubKeys().Add(QStringLiteral("Practice_Settings"));
             for (const char *name : {"Name", "Addr1", "Addr2", "City", "State", "ZIP"})
                 practice().Add(QLatin1String(name), QStringLiteral("x"));
         }},
        {"no Name", [&] {
             practice().Add(QStringLiteral("Phone"), QStringLiteral("555"));
             practice().Remove(QStringLiteral("Name"));
         }},
    };
    for (const auto &step : steps) {
        step.arrange();
        for (const bool byType : {false, true}) {
            SCOPED_TRACE(std::string(step.what) + (byType ? ", by type" : ", by size"));
            const QString type = byType ? QStringLiteral("Cats") : QString();
            for (const auto &call :
                 {std::function<void()>([&] { QELComPrint().PrintClientInfo(5, false, type, QStringLiteral("Small")); }),
                  std::function<void()>([&] { QELComPrint().PrintDrugInfo(5, true, type, QStringLiteral("Small")); })}) {
                forgetPrint();
                const std::optional<DxoError> error = errorOf(call);
                ASSERT_TRUE(error);
                // Each missing piece reaches the caller as the settings store's own error, not
                // turned into a KORPRINT error. This holds on both sheets and for both selection
                // paths.
                EXPECT_EQ(error->number(), ErrorNumber::SettingsError);
                EXPECT_EQ(error->source(), QStringLiteral("RegistryComponent"));
                EXPECT_FALSE(printed());
            }
        }
    }
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(messages.boxes().isEmpty());

    // Putting Name back completes the settings, so the next good call must print.
    practice().Add(QStringLiteral("Name"), QStringLiteral("Valley Vet"));
    expectNextGoodCallPrints();
}

TEST_F(CallErrors, ACallFromAnotherThreadIsRefusedWithoutTouchingTheWindow)
{
    std::optional<DxoError> clientInfo;
    std::optional<DxoError> drugInfo;
    std::optional<DxoError> anesthesia;
    std::optional<DxoError> proheart;
    // All four calls run on a plain std::thread, not the QApplication's thread. The errors are
    // only stored there and are checked after join, which keeps the gtest assertions on the main
    // thread.
    std::thread worker([&] {
        clientInfo = errorOf([] { QELComPrint().PrintClientInfo(5, false, QString(), QStringLiteral("Both")); });
        drugInfo = errorOf([] { QELComPrint().PrintDrugInfo(5, false, QString(), QStringLiteral("Both")); });
        anesthesia = errorOf([] { QELComPrint().PrintAnesthesiaConsentForm(5, false); });
        proheart = errorOf([] { QELComPrint().PrintProheartConsentForm(false); });
    });
    worker.join();
    for (const auto *error : {&clientInfo, &drugInfo, &anesthesia, &proheart})
        expectKorprintError(*error, KorprintError::WrongThread, "thread");
    EXPECT_FALSE(printed());
    EXPECT_TRUE(messages.boxes().isEmpty());
    expectNextGoodCallPrints();
}

// The print dialog's event loop lets the program call again: that call is refused, and the
// sheet waiting in the dialog prints as it was filled.
TEST_F(CallErrors, ACallDuringThePrintDialogIsRefusedAndTheWaitingSheetPrints)
{
    QList<std::optional<DxoError>> refused;
    // duringDialog runs while the first call waits in its print dialog. Every call made there must
    // fail as busy, whatever its arguments.
    duringDialog = [&] {
        refused << errorOf([] { QELComPrint().PrintClientInfo(2, false, QString(), QStringLiteral("Both")); });
        refused << errorOf([] { QELComPrint().PrintDrugInfo(2, true, QString(), QStringLiteral("Both")); });
        // Refused as busy before its arguments are looked at.
        refused << errorOf([] { QELComPrint().PrintDrugInfo(2, true, QString(), QStringLiteral("small")); });
        refused << errorOf([] { QELComPrint().PrintOffLabelConsentForm(2, false); });
        refused << errorOf([] { QELComPrint().PrintProheartConsentForm(true); });
    };
    QELComPrint().PrintClientInfo(5, true, QString(), QStringLiteral("Both"));
    duringDialog = nullptr;

    // Exactly one dialog opens: the refused calls, three of which ask for one, never reach it.
    EXPECT_EQ(printDialogs, 1);
    ASSERT_EQ(refused.size(), 5);
    for (const auto &error : refused)
        expectKorprintError(error, KorprintError::Busy, "still printing");
    ASSERT_TRUE(printed());
    // The printed page is drug 5's Carprofen sheet and drug 2's Xylazine text is absent, so the
    // refused calls did not refill the window's document.
    EXPECT_TRUE(hasLineContaining(QStringLiteral("Pharmaceutical: Carprofen")));
    EXPECT_FALSE(hasLineContaining(QStringLiteral("Xylazine")));
    EXPECT_EQ(window()->WebBrowser3()->Document()->innerHtml(QStringLiteral("txtClientInfoHdr")).contains(QStringLiteral("Carprofen")), true);
    EXPECT_TRUE(messages.boxes().isEmpty());
    expectNextGoodCallPrints();
}

// A call that fails anywhere leaves the library ready for the next one.
TEST_F(CallErrors, AFailedCallLeavesNoCallRunning)
{
    // Dropping the washout table makes PrintClientInfo fail at the washout query, after the
    // template is loaded and partly filled.
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DROP TABLE washout_Periods;"));
    const std::optional<DxoError> error =
        errorOf([] { QELComPrint().PrintClientInfo(5, false, QString(), QStringLiteral("Both")); });
    ASSERT_TRUE(error);
    EXPECT_FALSE(printed());
    // The table is recreated empty, so the good call that follows finds no washout comments but
    // does not fail.
    runScript(env.programFile(QStringLiteral("QEL.mde")),
              QStringLiteral("CREATE TABLE washout_Periods (DrugID INTEGER, Washout_Period INTEGER, Comments TEXT);"));
    messages.clear();
    expectNextGoodCallPrints();
}

}
