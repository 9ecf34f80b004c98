#pragma once

#include <QWidget>

class QFileDialog;

// KORMOVE's one window. It is never shown: Load runs the whole flow with its file dialog
// `Dialog` and returns the program's exit code.
class frmClientsDBLocation : public QWidget {
    Q_OBJECT
public:
    explicit frmClientsDBLocation(QWidget *parent = nullptr);

    int Load();

    QFileDialog *Dialog() const { return m_dialog; }

private:
    QFileDialog *m_dialog;
};
