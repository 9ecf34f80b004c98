#include "frmCIPrintOption.h"

frmCIPrintOption::frmCIPrintOption(QWidget *parent)
    : StandInWindow(QStringLiteral("frmCIPrintOption"), QStringLiteral("Print Options"), parent)
{
}
