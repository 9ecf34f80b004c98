/*
 * Builds the reminder: an icon, a wrapping message, a check box and an OK button, plus a Cancel
 * button when the texts ask for one. Load runs from showEvent and resets the answer, the box and
 * the message at each showing. A button writes the flag, records the answer and closes the dialog,
 * then shows the hint when the box was ticked. ask() runs exec and reads back the answer left by
 * the buttons, or Closed when none was pressed.
 */
#include "ReminderDialog.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "ErrorBoundary.h"
#include "MessageService.h"
#include "Preferences.h"
#include "Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

ReminderDialog::ReminderDialog(QString flag, Texts texts, QWidget *parent)
    : QDialog(parent), m_flag(std::move(flag)), m_texts(std::move(texts))
{
    setWindowTitle(m_texts.caption);
    setModal(true);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The icon comes from the current style, at 32×32 pixels.
    image->setPixmap(style()->standardIcon(m_texts.icon, nullptr, this).pixmap(32, 32));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setTextFormat(Qt::PlainText);
    // A long message wraps rather than widening the dialog past a small screen.
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(DesignScale::pixels(300));
    m_dontDisplay = new QCheckBox(m_texts.checkBox, this);
    m_dontDisplay->setObjectName(QStringLiteral("chkDontDisplay"));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter presses it.
    m_ok->setDefault(true);
    m_ok->setMinimumWidth(DesignScale::pixels(80));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    if (m_texts.offersCancel) {
        m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
        m_cancel->setObjectName(QStringLiteral("cmdCancel"));
        m_cancel->setMinimumWidth(DesignScale::pixels(80));
        buttons->addWidget(m_cancel);
        // Cancel is connected only when it exists; otherwise m_cancel stays null, which
        // keyPressEvent checks.
        connectGuarded(m_cancel, &QPushButton::clicked, this, [this](bool) { buttonClicked(Answer::Cancel); });
    }
    buttons->addStretch();
    connectGuarded(m_ok, &QPushButton::clicked, this, [this](bool) { buttonClicked(Answer::OK); });

    auto *message = new QHBoxLayout;
    message->addWidget(image);
    message->addSpacing(8);
    message->addWidget(m_label, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addSpacing(6);
    layout->addWidget(m_dontDisplay);
    layout->addLayout(buttons);
    // Fixed size: the dialog takes exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ReminderDialog::Answer ReminderDialog::ask()
{
    // The modal loop ends through done() from a button or through the close box; the close box
    // leaves m_answer at the Closed value that Load set.
    exec();
    return m_answer;
}

QString ReminderDialog::answerText(Answer answer)
{
    switch (answer) {
    case Answer::OK:
        return QStringLiteral("OK");
    case Answer::Cancel:
        return QStringLiteral("Cancel");
    case Answer::Closed:
        break;
    }
    // Closed has no button, hence the empty text.
    return {};
}

QString ReminderDialog::hintText(Answer) const
{
    return Preferences::reminderHint(Preferences::captionOf(m_flag));
}

void ReminderDialog::Load()
{
    // Every showing starts afresh, so an earlier showing's answer can never be read as this one's.
    m_answer = Answer::Closed;
    // The dialog may be shown again, and a tick left from an earlier showing would switch the
    // reminder off without being asked.
    m_dontDisplay->setChecked(false);
    m_label->setText(m_texts.message);
    m_ok->setFocus();
}

void ReminderDialog::buttonClicked(Answer button)
{
    // A ticked box means stop: ticked writes "False", unticked writes "True", for OK and Cancel
    // alike.
    const bool stop = m_dontDisplay->isChecked();
    Settings::WriteSettingFlag(m_flag, !stop);
    m_answer = button;
    // The dialog is closed before the hint appears, so the hint is not stacked over it; the hint's
    // parent is the dialog's own parent.
    done(button == Answer::OK ? QDialog::Accepted : QDialog::Rejected);
    if (stop)
        MsgBox(hintText(button), MsgStyle::Information, AppGlobals::ProgramTitle, parentWidget());
}

void ReminderDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows made by the program, not re-shows by the window system, reset the dialog; an
    // error from Load is handled by the error boundary, with this dialog as its parent.
    if (!event->spontaneous())
        ErrorBoundary::run([this] { Load(); }, this);
}

void ReminderDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Esc is caught here, because QDialog's default would reject the dialog with the
    // answer Closed and no flag written.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc is the Cancel button where there is one; without one it does nothing.
        if (m_cancel)
            m_cancel->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
