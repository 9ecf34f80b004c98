#include "DTCIPopup.h"

DTCIPopup::DTCIPopup(QWidget *parent)
    : StandInWindow(QStringLiteral("DTCIPopup"), QStringLiteral("Drug to Category Interactions"), parent)
{
}
