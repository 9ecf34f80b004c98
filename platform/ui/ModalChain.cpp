/*
 * Runs a dialog modally over its owner and closes a chain of nested modal dialogs from the
 * innermost out.
 */
#include "ModalChain.h"

#include "ScreenFit.h"

#include <QDialog>
#include <QWidget>

namespace ModalChain {

int execOver(QDialog *dialog, QWidget *owner, Placement placement)
{
    // setParent replaces the window flags, so Qt::Dialog is passed again to keep the dialog a
    // window of its own over the owner.
    if (dialog->parentWidget() != owner)
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    if (placement == Placement::ScreenCentre)
        ScreenFit::centreOnScreen(dialog);
    return dialog->exec();
}

void closeFrom(QDialog *innermost)
{
    QWidget *window = innermost;
    while (auto *dialog = qobject_cast<QDialog *>(window)) {
        if (!dialog->isVisible() || !dialog->isModal())
            break;
        QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        dialog->done(QDialog::Rejected);
        window = owner;
    }
}

}
