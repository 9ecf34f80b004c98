/*
 * Builds a dialog with a bold notice naming its title, a status line that is hidden while empty, a
 * list of the calls it receives and a Close button. recordCall keeps each call twice, in m_calls
 * for calls() and in the visible list; status() reads the text back from the label.
 */
#include "StandInWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

StandInWindow::StandInWindow(const QString &name, const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(title);

    auto *notice = new QLabel(QStringLiteral("%1 is not built yet.").arg(title), this);
    notice->setObjectName(QStringLiteral("lblStandIn"));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStandInStatus"));
    m_status->setWordWrap(true);
    // Hidden until setStatus gets a non-empty text, so an unused status leaves no gap in the
    // layout.
    m_status->hide();

    auto *callsLabel = new QLabel(QStringLiteral("Calls received:"), this);
    m_log = new QListWidget(this);
    m_log->setObjectName(QStringLiteral("lstStandInCalls"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, so under exec() the dialog returns Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(m_status);
    layout->addWidget(callsLabel);
    // Stretch 1: the call list takes all extra height when the dialog grows.
    layout->addWidget(m_log, 1);
    layout->addWidget(buttons);
    resize(420, 260);
}

void StandInWindow::recordCall(const QString &call)
{
    // Both stores get every call in the same order, duplicates kept; scrolling keeps the newest
    // call in view.
    m_calls.append(call);
    m_log->addItem(call);
    m_log->scrollToBottom();
}

void StandInWindow::setStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

QString StandInWindow::status() const
{
    return m_status->text();
}
