#pragma once

#include <QFrame>

class QLabel;

// The small window without a title bar that shows the progress of a drug database update in
// its one label; the update flow fills, shows and unloads it. It is application-modal: while
// it shows, the other windows take no input.
class frmProgress : public QFrame {
    Q_OBJECT
public:
    explicit frmProgress(QWidget *parent = nullptr);

    QLabel *lblProgress() const { return m_label; }

private:
    QLabel *m_label;
};
