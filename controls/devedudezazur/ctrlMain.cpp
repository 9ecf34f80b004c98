#include "ctrlMain.h"

#include "ChartFace.h"
#include "ChartLayout.h"
#include "ErrorBoundary.h"
#include "ParasiteChart.h"
#include "DesignScale.h"

#include <QComboBox>

ctrlMain::ctrlMain(QWidget *parent)
    : QWidget(parent), m_cmbDrugs(ChartFace::build(this, ChartFace::ControlOrigin)), m_rows(this)
{
    setObjectName(QStringLiteral("ctrlMain"));
    // A pick is the user's: its errors stay inside the control, shown as any handler's are.
    connectGuarded(m_cmbDrugs, &QComboBox::activated, this, [this](int) { cmbDrugs_Click(); });
}

void ctrlMain::Initialize()
{
    m_rows.remove();
    m_cmbDrugs->clear();
    m_chartKind.clear();

    ChartLayout::requireRowsPerColumn(m_maximumRows);
    const ParasiteChart chart = ParasiteChart::load(m_animal);
    const ChartLayout layout(chart.rowCount(), m_maximumRows, m_rows.widestLabel(chart.parasites()));
    Q_EMIT Resize(DesignScale::fromTwips(layout.width()), DesignScale::fromTwips(layout.height()));

    m_rows.place(chart.parasites(), layout);
    m_cmbDrugs->addItems(chart.drugs());
    m_cmbDrugs->setCurrentIndex(-1); // no drug is picked yet
    m_chartKind = m_animal;
}

void ctrlMain::cmbDrugs_Click()
{
    const QString drug = m_cmbDrugs->currentText();
    if (drug.isEmpty())
        return;
    // Read again, from the table the rows came from, whatever Animal says since.
    m_rows.colour(ParasiteChart::load(m_chartKind).cells(drug));
}
