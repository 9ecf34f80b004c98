#include "frmClientsDBLocation.h"

#include "ClientsDBLocationFlow.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

frmClientsDBLocation::frmClientsDBLocation(QWidget *parent) : QWidget(parent), m_dialog(new QFileDialog(this))
{
    setObjectName(QStringLiteral("frmClientsDBLocation"));
    setWindowTitle(QStringLiteral("Set Client / Patient Database Location"));

    m_dialog->setObjectName(QStringLiteral("Dialog"));
    m_dialog->setWindowTitle(QStringLiteral("Select Client/Patient Location"));
    m_dialog->setNameFilter(QStringLiteral("Microsoft Access Database (*.mdb)"));
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, the same on every desktop; the window that owns it is never shown.
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setWindowFlag(Qt::Window);
}

int frmClientsDBLocation::Load()
{
    ClientsDBLocationFlow flow([this](const QString &lastFileName) -> std::optional<QString> {
        if (!lastFileName.isEmpty())
            m_dialog->selectFile(lastFileName);
        // With no visible window to sit on, the dialog is centred on the screen itself.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            m_dialog->adjustSize();
            m_dialog->move(screen->availableGeometry().center() - m_dialog->rect().center());
        }
        if (m_dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        return m_dialog->selectedFiles().value(0);
    });
    return flow.run();
}
