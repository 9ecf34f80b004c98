/*
 * Holds the option dialog's answer for the window that opens it: the dialog writes size, type and
 * cancel caption back through the setters, and optionAnswer turns them into a choice or nothing.
 */
#include "ClientInfoOptionOpener.h"

#include "Forms.h"
#include "frmCIPrintOption.h"

#include <QLabel>

ClientInfoOptionOpener::ClientInfoOptionOpener(QWidget *window)
    : m_lblCancel(new QLabel(window))
{
    m_lblCancel->setObjectName(QStringLiteral("lblCancel"));
    m_lblCancel->hide();
}

QString ClientInfoOptionOpener::lblCancel() const
{
    return m_lblCancel->text();
}

void ClientInfoOptionOpener::setLblCancel(const QString &caption)
{
    m_lblCancel->setText(caption);
}

frmCIPrintOption *ClientInfoOptionOpener::prepareOptionDialog(bool writerRun)
{
    // Emptying the caption first keeps a cancel from an earlier run from reading as a cancel of
    // this one.
    setLblCancel(QString());
    frmCIPrintOption *dialog = Forms::get<frmCIPrintOption>();
    dialog->setOpener(this);
    dialog->setCalledByPG(writerRun);
    if (writerRun)
        dialog->preFill();
    return dialog;
}

std::optional<ClientInfoChoice> ClientInfoOptionOpener::optionAnswer() const
{
    // Only the exact cancel caption counts as cancelled; empty mode and type still give a choice.
    if (lblCancel() == CancelCaption)
        return std::nullopt;
    return ClientInfoChoice{m_ciPrnMode, m_ciAnType};
}

void ClientInfoOptionOpener::forgetOptionAnswer()
{
    m_lblCancel->clear();
    m_ciPrnMode.clear();
    m_ciAnType.clear();
}
