#pragma once

#include "IChartWindow.h"
#include "ParasiteRows.h"

#include <QDialog>

class QComboBox;

// The antiparasitic chart of one animal kind: a row per parasite of the kind's chart table, each
// with a round indicator, and the drugs the table covers. Picking a drug colours every row by
// that drug's code. The opener sets the tag (the kind) and the caption and shows the window
// modally; the chart is built when the window first shows, and closing it removes the rows and
// unloads it.
class frmDevedudezazurChart : public QDialog, public IChartWindow {
    Q_OBJECT
public:
    explicit frmDevedudezazurChart(QWidget *parent = nullptr);

    QString tag() const override { return m_tag; }
    void setTag(const QString &species) override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void centreOnScreen();
    void cmbDrugs_Click();

    QString m_tag;
    bool m_built = false;
    QComboBox *m_cmbDrugs;
    ParasiteRows m_rows;
};
