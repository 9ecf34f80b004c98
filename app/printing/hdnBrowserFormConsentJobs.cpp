// The consent jobs of the hidden print window: the three consent forms and the hand-off of the
// Recuvyra consent document to the desktop's PDF application.
#include "hdnBrowserForm.h"

#include "DocumentOpener.h"
#include "MessageService.h"
#include "PrintPage.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString RecuvyraDocument = QStringLiteral("RecuvyraRISKMAP.pdf");

}

void hdnBrowserForm::PrintACF(qint16 drugID, const QString &genName, const QString &caller)
{
    printConsentForm(ConsentForm::Anesthesia, drugID, genName, caller);
}

void hdnBrowserForm::PrintOCF(qint16 drugID, const QString &genName, const QString &caller)
{
    printConsentForm(ConsentForm::OffLabel, drugID, genName, caller);
}

void hdnBrowserForm::PrintPCF(qint16 drugID, const QString &genName, const QString &caller)
{
    printConsentForm(ConsentForm::Proheart, drugID, genName, caller);
}

void hdnBrowserForm::printConsentForm(ConsentForm form, qint16 drugID, const QString &genName, const QString &caller)
{
    const int answer = MsgBox(QStringLiteral("Do you want to print a client info sheet?"),
                              MsgStyle::YesNo | MsgStyle::Question, QStringLiteral("Print"), m_startingWindow);
    // A sheet cancelled in its options leaves this window as a fresh load; the form follows.
    if (answer == MsgResult::Yes)
        PrintCIS(drugID, genName, caller);
    hide();
    PrintPage::fillConsentForm(m_pane, form, genName);
    PrintDocument();
}

void hdnBrowserForm::PrintRecuvyra(qint16, const QString &, const QString &)
{
    hide();
    const QString path = ProgramFolder::filePath(RecuvyraDocument);
    const QString shownPath = QDir::toNativeSeparators(path);
    // Checked first: the user is not told to print from a document that is not there.
    if (!QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("The Recuvyra Consent Form cannot be found:\r\n") + shownPath, MsgStyle::Exclamation,
               QStringLiteral("DXO"), m_startingWindow);
        return;
    }
    MsgBox(QStringLiteral("Please print the Recuvyra Consent Form from the PDF application."), MsgStyle::OKOnly,
           QStringLiteral("DXO"), m_startingWindow);
    if (!OpenDocument(path)) {
        MsgBox(QStringLiteral("No PDF application could open the Recuvyra Consent Form:\r\n") + shownPath,
               MsgStyle::Exclamation, QStringLiteral("DXO"), m_startingWindow);
    }
}
