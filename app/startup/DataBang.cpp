/*
 * The window's constructor lays out the warning label and one button and connects the button
 * through connectGuarded. Clicking the button runs DrugTextRewrite under a wait cursor. A DxoError
 * shows the database error box with the statement that failed; success shows "done".
 */
#include "DataBang.h"

#include "AppGlobals.h"
#include "DatabaseErrorBox.h"
#include "DrugTextRewrite.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "MessageService.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The cursor is restored in the destructor, so it comes back even when Run throws.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};
}

const QString DataBang::WarningText = QStringLiteral(
    "This is a special utility form used by the application developers.  It shoudl never appear during normal use.  "
    "If you should encounter this form please contact technical support right away.");

DataBang::DataBang(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DataBang"));
    setWindowTitle(QStringLiteral("Form1"));

    auto *label = new QLabel(WarningText, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    m_command1 = new QPushButton(QStringLiteral("Command1"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_command1, 0, Qt::AlignHCenter);
    resize(400, sizeHint().height());

    // connectGuarded wraps the click handler, so it runs through the program's guarded handler
    // rather than as a bare slot.
    connectGuarded(m_command1, &QPushButton::clicked, this, [this](bool) { Command1_Click(); });
}

void DataBang::Command1_Click()
{
    // Declared outside the try so that failedStatement is still readable in the catch.
    DrugTextRewrite rewrite;
    try {
        // Scoped inside the try, so the wait cursor is gone before the error box or "done"
        // appears.
        WaitCursor wait;
        rewrite.Run();
    } catch (const DxoError &error) {
        ShowDatabaseError(error, rewrite.failedStatement());
        return;
    }
    MsgBox(QStringLiteral("done"), MsgStyle::OKOnly, AppGlobals::ProgramTitle, this);
}
