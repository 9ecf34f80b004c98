#pragma once

#include "IMainWindow.h"

#include <QWidget>

// The main window as the prescription writer sees it when it opens: a drug on show, and
// nothing else. Loaded through Forms::get<FakeMainWindow>() so that the writer finds it.
class FakeMainWindow : public QWidget, public IMainWindow {
public:
    void showDrug(qint16 id, const QString &genericName)
    {
        m_drugId = id;
        m_drugName = genericName;
    }

    bool hasCurrentDrug() const override { return !m_drugName.isEmpty(); }
    qint16 currentDrugId() const override { return m_drugId; }
    QString currentDrugName() const override { return m_drugName; }
    void ShowDrugByGeneric_Name(const QString &genericName, bool) override { m_drugName = genericName; }
    void refreshClientPatientSearchBy() override {}

private:
    qint16 m_drugId = 0;
    QString m_drugName;
};
