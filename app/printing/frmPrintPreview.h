#pragma once

#include "IPrintPreview.h"
#include "StandInWindow.h"

class QLabel;

// Stand-in for the print preview until it is built: records each job and says which page it
// would show. setCancelOptions makes the next client information sheet end as if the user
// had cancelled its print options.
class frmPrintPreview : public StandInWindow, public IPrintPreview {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget *parent = nullptr);

    void PrintCIS(qint16 drugID, const QString &drugName) override;
    void PrintACF(qint16 drugID, const QString &drugName) override;
    void PrintOCF(qint16 drugID, const QString &drugName) override;
    void PrintPCF() override;
    QString lblCancel() const override;

    void setCancelOptions(bool cancel) { m_cancelOptions = cancel; }

private:
    void job(const QString &call, const QString &page);

    QLabel *m_lblCancel;
    bool m_cancelOptions = false;
};
