#pragma once

#include "MessageService.h"

#include <QMessageBox>

// Shows message boxes with QMessageBox.
class QtMessageService : public MessageService {
public:
    int show(const QString &prompt, int style, const QString &title, QWidget *owner) override;

    // The parts of a style number, for building (and testing) the box.
    struct BoxParts {
        QList<QMessageBox::StandardButton> buttons; // in display order
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int defaultIndex = 0;
    };
    static BoxParts partsOf(int style);
    static int resultOf(QMessageBox::StandardButton button);
};
