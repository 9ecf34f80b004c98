#include "DTDIPopup.h"

DTDIPopup::DTDIPopup(QWidget *parent)
    : StandInWindow(QStringLiteral("DTDIPopup"), QStringLiteral("Drug to Drug Interactions"), parent)
{
}
