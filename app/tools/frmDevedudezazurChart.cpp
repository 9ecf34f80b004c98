#include "frmDevedudezazurChart.h"

#include "ChartFace.h"
#include "ChartLayout.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "ParasiteChart.h"
#include "DesignScale.h"

#include <QComboBox>
#include <QScreen>

frmDevedudezazurChart::frmDevedudezazurChart(QWidget *parent)
    : QDialog(parent), m_cmbDrugs(ChartFace::build(this, ChartFace::WindowOrigin)), m_rows(this)
{
    setObjectName(QStringLiteral("frmDevedudezazurChart"));
    setWindowTitle(QStringLiteral("AP Agents"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    connectGuarded(m_cmbDrugs, &QComboBox::activated, this, [this](int) { cmbDrugs_Click(); });
}

void frmDevedudezazurChart::setTag(const QString &species)
{
    m_tag = species;
}

void frmDevedudezazurChart::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Sized and filled before it first appears; a failed build leaves an empty chart open.
    if (!m_built) {
        m_built = true;
        ErrorBoundary::run([this] { build(); }, this);
    }
}

void frmDevedudezazurChart::build()
{
    const ParasiteChart chart = ParasiteChart::load(m_tag);
    const ChartLayout layout(chart.rowCount(), ChartLayout::WindowRowsPerColumn, m_rows.widestLabel(chart.parasites()));
    resize(DesignScale::fromTwips(layout.width()), DesignScale::fromTwips(layout.height()));
    centreOnScreen();
    m_rows.place(chart.parasites(), layout);
    m_cmbDrugs->addItems(chart.drugs());
    m_cmbDrugs->setCurrentIndex(-1); // no drug is picked yet
}

void frmDevedudezazurChart::centreOnScreen()
{
    // By the outer size, as far as the window system has told it (the frame comes on top of the chart's size).
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
    }
}

void frmDevedudezazurChart::cmbDrugs_Click()
{
    const QString drug = m_cmbDrugs->currentText();
    if (drug.isEmpty())
        return;
    m_rows.colour(ParasiteChart::load(m_tag).cells(drug));
}

void frmDevedudezazurChart::done(int result)
{
    m_rows.remove();
    QDialog::done(result);
    // However it closes, the chart unloads itself: the next chart button builds a fresh one.
    if (Forms::loaded<frmDevedudezazurChart>() == this)
        Forms::unload<frmDevedudezazurChart>();
}
