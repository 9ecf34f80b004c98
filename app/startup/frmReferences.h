#pragma once

#include <QDialog>

class QLabel;

// "DXO References": the works the drug data was checked against. It has no button; the
// close box closes it.
class frmReferences : public QDialog {
    Q_OBJECT
public:
    explicit frmReferences(QWidget *parent = nullptr);

    void Load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_references;
};
