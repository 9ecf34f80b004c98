/*
 * Builds the Manage Clients dialog around one ClientPatientPicker set up with the manager's
 * options and the dialog's own TypeAheadKeys, and makes its combo boxes size to their contents.
 * PopulateCombos, which the dialog answers as a client list host, hands straight to the picker.
 */
#include "frmManageClients.h"

#include "ClientPatientPicker.h"
#include "DesignScale.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QVBoxLayout>

frmManageClients::frmManageClients(QWidget *parent)
    : QDialog(parent)
    , m_picker(new ClientPatientPicker(ClientPatientPicker::managerOptions(), m_keys, this, this))
{
    setObjectName(QStringLiteral("frmManageClients"));
    setWindowTitle(QStringLiteral("Manage Clients"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picker);
    setMinimumWidth(DesignScale::pixels(560));
    // The boxes grow to the longest client and patient name, the window with them.
    for (QComboBox *box : m_picker->findChildren<QComboBox *>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Setting the minimum width from the size hint on every model change lets the layout widen
        // the dialog instead of clipping a long name.
        const auto fitBox = [box] { box->setMinimumWidth(box->sizeHint().width()); };
        connect(box->model(), &QAbstractItemModel::rowsInserted, this, fitBox);
        connect(box->model(), &QAbstractItemModel::rowsRemoved, this, fitBox);
        connect(box->model(), &QAbstractItemModel::modelReset, this, fitBox);
    }

    // The window's load: every client listed, none picked.
    PopulateCombos();
    m_picker->clearClientId();
}

void frmManageClients::PopulateCombos()
{
    m_picker->PopulateCombos();
}
