#include "DGIPopup.h"

DGIPopup::DGIPopup(QWidget *parent)
    : StandInWindow(QStringLiteral("DGIPopup"), QStringLiteral("General Interactions"), parent)
{
}
