#include "frmManageClients.h"

frmManageClients::frmManageClients(QWidget *parent)
    : StandInWindow(QStringLiteral("frmManageClients"), QStringLiteral("Manage Clients"), parent)
{
}
