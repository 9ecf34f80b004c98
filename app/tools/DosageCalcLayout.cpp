// The controls of the dosage calculator: where they sit, their captions, initial states,
// colours and tab order. Positions are design pixels (DesignScale).
#include "DosageCalc.h"

#include "DesignScale.h"
#include "HtmlView.h"
#include "NamedControl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Background of the whole calculator window; buildControls puts it in the window's palette, and
// the drug-information tabs put the application's own window colour back for themselves.
const QColor Blue(128, 128, 255);

// Creates a label in `parent` and hands it to named() with its design-pixel rectangle; the label
// is returned so a caller can keep setting it, as the m2 label does with its text format.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    return named(new QLabel(text, parent), name, geometry);
}

// A unit drop-down that only offers its items; none are added here, so a caller fills it before it
// can show a unit.
QComboBox *unitList(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *list = named(new QComboBox(parent), name, geometry);
    list->setEditable(false); // a drop-down list that cannot be typed into
    return list;
}

// Read-only yet given strong focus, so Tab and a click still reach it and its text can be
// selected; no rectangle is passed, so the caller places it, by setGeometry for the result box or
// by a layout for the forms boxes.
QPlainTextEdit *readOnlyBox(QWidget *parent, const char *name)
{
    auto *box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

}

// Builds the narrow calculator first, then a hidden dividing line and the hidden drug-information
// area beside it at x 344, and the unit lists last of all.
void DosageCalc::buildControls()
{
    setObjectName(QStringLiteral("DosageCalc"));
    setWindowTitle(QStringLiteral("Dosage Calculator"));
    QPalette blue = palette();
    blue.setColor(QPalette::Window, Blue);
    setPalette(blue);
    // Without filling the background, the palette's blue would not be painted behind the child
    // controls.
    setAutoFillBackground(true);

    buildCalculatorArea(this);

    // The vertical dividing line at x 339 between the calculator and the drug area; it starts
    // hidden, as the drug area does.
    m_line2 = named(new QFrame(this), "Line2", QRect(339, 8, 2, 490));
    m_line2->setFrameShape(QFrame::VLine);
    m_line2->setFrameShadow(QFrame::Sunken);
    m_line2->hide();

    // The drug-information area is shown with the wide window only.
    m_drugArea = named(new QWidget(this), "DrugInformationArea", QRect(344, 0, 384, 506));
    buildDrugArea(m_drugArea);
    m_drugArea->hide();

    // The tab order is the order of creation: the calculator area, the drug area, the unit lists.
    buildUnitLists(this);
}

// Lays out the left-hand calculator in rows: weight and its unit at the top, the two dosage modes,
// a separator, the two forms, then the Calculate button, the result box and the two small buttons.
void DosageCalc::buildCalculatorArea(QWidget *area)
{
    // Created in tab order; the unit lists come last (buildUnitLists).
    label(area, "lblWeight", QStringLiteral("Patient weight:"), QRect(8, 8, 160, 18));
    m_weight = named(new QLineEdit(area), "txtWeight", QRect(8, 28, 76, 22));
    m_pounds = named(new QRadioButton(QStringLiteral("pounds"), area), "optPounds", QRect(92, 28, 68, 22));
    m_kilos = named(new QRadioButton(QStringLiteral("kilograms"), area), "optKilos", QRect(160, 28, 86, 22));
    m_grams = named(new QRadioButton(QStringLiteral("grams"), area), "optGrams", QRect(248, 28, 60, 22));

    label(area, "lblDosage", QStringLiteral("Dosage for patient:"), QRect(8, 60, 160, 18));
    // The mode options have no caption; the boxes beside them show what each one chooses.
    m_perKg = named(new QRadioButton(area), "optPerKg", QRect(8, 80, 20, 22));
    m_dosageKg = named(new QLineEdit(area), "txtDosageKg", QRect(30, 80, 76, 22));
    label(area, "lblPerKg", QStringLiteral("per"), QRect(178, 80, 24, 22));
    // The per-kilogram divisor starts at 1, so a dose typed alone is read as per 1 kg; the m2 and
    // ml divisor boxes start the same way.
    m_dosagePerKg = named(new QLineEdit(QStringLiteral("1"), area), "txtDosagePerKg", QRect(204, 80, 60, 22));
    label(area, "lblKg", QStringLiteral("kg"), QRect(270, 80, 40, 22));

    m_perM2 = named(new QRadioButton(area), "optPerM2", QRect(8, 108, 20, 22));
    m_dosageM2 = named(new QLineEdit(area), "txtDosageM2", QRect(30, 108, 76, 22));
    label(area, "lblPerM2", QStringLiteral("per"), QRect(178, 108, 24, 22));
    m_dosagePerM2 = named(new QLineEdit(QStringLiteral("1"), area), "txtDosagePerM2", QRect(204, 108, 60, 22));
    // Rich text, so the sup tag shows the 2 raised instead of as literal text.
    label(area, "lblM2", QStringLiteral("m<sup>2</sup>"), QRect(270, 108, 40, 22))->setTextFormat(Qt::RichText);
    // Only the per-square-metre calculation reads this box, which is why it starts disabled below.
    m_cat = named(new QCheckBox(QStringLiteral("Patient is a cat"), area), "chkCat", QRect(30, 136, 200, 22));

    auto *line1 = named(new QFrame(area), "Line1", QRect(8, 166, 326, 3));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    // The liquid row below the tablet row comes first in tab order.
    label(area, "lblOrAs", QStringLiteral("or as:"), QRect(8, 226, 160, 18));
    m_liquid = named(new QRadioButton(area), "optLiquid", QRect(8, 246, 20, 22));
    m_liquidAmount = named(new QLineEdit(area), "txtLiquidAmount", QRect(30, 246, 76, 22));
    label(area, "lblPerMl", QStringLiteral("per"), QRect(178, 246, 24, 22));
    m_liquidPer = named(new QLineEdit(QStringLiteral("1"), area), "txtLiquidPer", QRect(204, 246, 60, 22));
    label(area, "lblMl", QStringLiteral("ml"), QRect(270, 246, 40, 22));

    // Created after the liquid row although it sits above it; swapping the two blocks would swap
    // their tab order too.
    label(area, "lblAvailableAs", QStringLiteral("available as:"), QRect(8, 176, 160, 18));
    m_tablet = named(new QRadioButton(area), "optTablet", QRect(8, 196, 20, 22));
    m_tabletStrength = named(new QLineEdit(area), "txtTablet", QRect(30, 196, 76, 22));
    label(area, "lblTablet", QStringLiteral("tablet"), QRect(178, 196, 60, 22));

    m_calculate = named(new QPushButton(QStringLiteral("Calculate Dosage"), area), "cmdCalculate",
                        QRect(96, 286, 150, 30));
    m_result = readOnlyBox(area, "txtResult");
    // readOnlyBox takes no rectangle, so the result box converts its design rectangle to pixels
    // itself.
    m_result->setGeometry(DesignScale::pixels(QRect(8, 326, 326, 84)));
    m_result->setPlainText(ResultPrompt);
    m_help = named(new QPushButton(QStringLiteral("?"), area), "cmdDCHelp", QRect(310, 418, 24, 24));
    m_expand = named(new QPushButton(QStringLiteral(">"), area), "cmdExpand", QRect(310, 6, 24, 22));
    m_expand->setToolTip(QStringLiteral("Show Drug Information"));

    // Three groups of options, each with one chosen.
    const QList<QList<QRadioButton *>> groups = {{m_pounds, m_kilos, m_grams}, {m_perKg, m_perM2}, {m_tablet, m_liquid}};
    // All seven options share the parent `area`, and as auto-exclusive radio buttons they would
    // otherwise form one set; the groups split them so that pounds/kilograms/grams, per kg/per m2
    // and tablet/liquid each keep their own choice.
    for (const QList<QRadioButton *> &members : groups) {
        // The groups belong to the window, not the area, and are kept in m_optionGroups.
        auto *group = new QButtonGroup(this);
        for (QRadioButton *option : members)
            group->addButton(option);
        m_optionGroups.append(group);
    }
    // Checked only after grouping: done earlier, checking per kg would uncheck pounds, because all
    // seven would still be one exclusive set.
    m_pounds->setChecked(true);
    m_perKg->setChecked(true);
    m_tablet->setChecked(true);
    // The initial mode: per kg and tablet.
    m_dosageM2->setEnabled(false);
    m_dosagePerM2->setEnabled(false);
    m_cat->setEnabled(false);
    m_liquidAmount->setEnabled(false);
    m_liquidPer->setEnabled(false);
}

// Made last so that Tab reaches them after every other control; each sits at x 110 between its
// amount box and the text beside it, and gets no items here.
void DosageCalc::buildUnitLists(QWidget *area)
{
    m_dosageKgUnits = unitList(area, "cmbDosageKgUnits", QRect(110, 80, 62, 22));
    m_dosageM2Units = unitList(area, "cmbDosageM2Units", QRect(110, 108, 62, 22));
    m_tabletUnits = unitList(area, "cmbTabletUnits", QRect(110, 196, 62, 22));
    m_liquidAmountUnits = unitList(area, "cmbLiquidAmountUnits", QRect(110, 246, 62, 22));
}

// Builds the right-hand area: a drug drop-down with a Show button that starts disabled, and two
// tabs, one for the dosage page and one for the veterinary and human forms.
void DosageCalc::buildDrugArea(QWidget *area)
{
    label(area, "lblSelectDrug", QStringLiteral("Select Drug:"), QRect(0, 10, 80, 22));
    m_drug = named(new QComboBox(area), "cmbDrug", QRect(82, 8, 220, 26));
    m_show = named(new QPushButton(QStringLiteral("Show"), area), "cmdShow", QRect(308, 8, 72, 26));
    m_show->setEnabled(false);

    m_tabs = named(new QTabWidget(area), "SSTab1", QRect(0, 44, 382, 454));
    // The tabs take the application's window colour back, so the calculator's blue does not show
    // on their pages; each page fills its background to paint it.
    QPalette plain = m_tabs->palette();
    plain.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    m_tabs->setPalette(plain);

    auto *dosagesTab = new QWidget;
    dosagesTab->setAutoFillBackground(true);
    auto *stack = new QGridLayout(dosagesTab);
    m_dosages = named(new HtmlView(dosagesTab), "wbDosages");
    m_mask = named(new QWidget(dosagesTab), "picMask");
    m_mask->setAutoFillBackground(true);
    m_selectADrug = named(new QLabel(QStringLiteral("Select a Drug"), dosagesTab), "lblSelectADrug");
    QFont large = m_selectADrug->font();
    large.setPointSize(18);
    large.setBold(true);
    m_selectADrug->setFont(large);
    m_selectADrug->setAlignment(Qt::AlignCenter);
    // The three lie over one another; the label shows until the first drug.
    stack->addWidget(m_dosages, 0, 0);
    stack->addWidget(m_mask, 0, 0);
    stack->addWidget(m_selectADrug, 0, 0);
    m_dosages->hide();
    m_mask->hide();
    m_tabs->addTab(dosagesTab, QStringLiteral("Dosages"));

    auto *formsTab = new QWidget;
    formsTab->setAutoFillBackground(true);
    auto *forms = new QVBoxLayout(formsTab);
    forms->addWidget(named(new QLabel(QStringLiteral("Veterinary Forms"), formsTab), "lblVetForms"));
    m_vetForms = readOnlyBox(formsTab, "txtVetForms");
    forms->addWidget(m_vetForms);
    forms->addWidget(named(new QLabel(QStringLiteral("Human Forms"), formsTab), "lblHumanForms"));
    m_humanForms = readOnlyBox(formsTab, "txtHumanForms");
    forms->addWidget(m_humanForms);
    m_tabs->addTab(formsTab, QStringLiteral("Available Forms"));
}

void DosageCalc::placeUnitListsLast()
{
    // The view made its pane when it loaded the page, last of all; the unit lists follow it.
    QWidget *previous = m_dosages->pane();
    // Chains setTabOrder from the pane through the four lists, so Tab goes to the pane, then the
    // per-kg units, the per-m2 units, the tablet units and the liquid units.
    for (QWidget *list : {m_dosageKgUnits, m_dosageM2Units, m_tabletUnits, m_liquidAmountUnits}) {
        setTabOrder(previous, list);
        previous = list;
    }
}
