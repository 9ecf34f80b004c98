#pragma once

#include "IPrintWindow.h"
#include "StandInWindow.h"

// Stand-in for the hidden print window until it is built: records each print request.
class hdnBrowserForm : public StandInWindow, public IPrintWindow {
    Q_OBJECT
public:
    explicit hdnBrowserForm(QWidget *parent = nullptr);

    void PrintCIS(qint16 drugID, const QString &drugName, const QString &caller) override;
    void PrintACF(qint16 drugID, const QString &drugName, const QString &caller) override;
    void PrintOCF(qint16 drugID, const QString &drugName, const QString &caller) override;
    void PrintPCF(qint16 drugID, const QString &drugName, const QString &caller) override;
    void PrintRecuvyra(qint16 drugID, const QString &drugName, const QString &caller) override;

private:
    void record(const char *job, qint16 drugID, const QString &drugName, const QString &caller);
};
