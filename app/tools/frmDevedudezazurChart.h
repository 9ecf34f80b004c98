#pragma once

#include "IChartWindow.h"
#include "StandInWindow.h"

// Stand-in for the antiparasitic chart window until it is built: says which chart table it
// would build from when activated, and unloads itself when closed, as the real one does.
class frmDevedudezazurChart : public StandInWindow, public IChartWindow {
    Q_OBJECT
public:
    explicit frmDevedudezazurChart(QWidget *parent = nullptr);

    QString tag() const override { return m_tag; }
    void setTag(const QString &species) override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_tag;
};
