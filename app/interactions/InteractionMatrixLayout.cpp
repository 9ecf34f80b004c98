// The interaction window's controls and where they stand: the header, the ten drug boxes with
// the buttons and the progress label under them, and the three result lists on the right.
#include "InteractionMatrix.h"

#include "DesignScale.h"
#include "NamedControl.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Creates a captioned label under parent and passes it through named with the given object name.
QLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QLabel(caption, parent), QLatin1String(name));
}

// The sunken banner across the top: a warning icon, the bold enlarged title, a stretch, and the
// dark-red bold note pushed to the right edge.
QFrame *header(QWidget *parent)
{
    auto *frame = named(new QFrame(parent), QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);

    QLabel *image = label(frame, "Image1", QString());
    // The icon comes from the parent's style, so it follows the platform theme, drawn at 40 by 40.
    image->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, parent).pixmap(40, 40));
    QLabel *title = label(frame, "Label3", QStringLiteral("Drug Interaction Warning System"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 1.4 times the default point size; for example 9 pt becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    QLabel *notCompleted = label(frame, "Label14", QStringLiteral("Not Completed!"));
    QPalette darkRed = notCompleted->palette();
    darkRed.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    notCompleted->setPalette(darkRed);
    QFont bold = notCompleted->font();
    bold.setBold(true);
    notCompleted->setFont(bold);

    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(image);
    layout->addSpacing(DesignScale::pixels(8));
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(notCompleted);
    return frame;
}

}

// The constructor calls this before connectControls, which needs m_boxes, the lists and the
// buttons already in place.
void InteractionMatrix::buildControls()
{
    setObjectName(QStringLiteral("InteractionMatrix"));
    setWindowTitle(QStringLiteral("Drug Interaction System"));

    auto *boxGrid = new QGridLayout;
    for (int i = 0; i < DrugBoxChain::BoxCount; ++i) {
        // Captions count from 1 while boxes count from 0, and caption object names start at
        // Label4: box 0 pairs "Drug #1" with Label4, box 9 "Drug #10" with Label13.
        QLabel *caption = named(new QLabel(QStringLiteral("Drug #%1").arg(i + 1), this),
                                QStringLiteral("Label%1").arg(i + 4));
        auto *box = named(new QComboBox(this), QStringLiteral("Combo_%1").arg(i));
        box->setMinimumWidth(DesignScale::pixels(210));
        // Only the first box starts enabled, matching a fresh chain where box 0 alone is open.
        box->setEnabled(i == 0);
        caption->setBuddy(box);
        boxGrid->addWidget(caption, i, 0);
        boxGrid->addWidget(box, i, 1);
        m_boxes.append(box);
    }

    m_update = named(new QPushButton(QStringLiteral("Update Results"), this), QStringLiteral("cmdUpdate"));
    // Update starts disabled; ComboClickHandler enables it once a box takes a drug.
    m_update->setEnabled(false);
    m_clear = named(new QPushButton(QStringLiteral("Clear Drugs"), this), QStringLiteral("cmdClear"));
    m_helpButton = named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdIMHelp"));
    m_helpButton->setFixedWidth(DesignScale::pixels(32));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_update);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_helpButton);

    m_progress = label(this, "Label15", QString());
    // Auto-fill is needed for the palette's white Window colour to be painted behind the progress
    // text.
    m_progress->setAutoFillBackground(true);
    QPalette white = m_progress->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_progress->setPalette(white);
    m_progress->setFrameShape(QFrame::Panel);
    m_progress->setFrameShadow(QFrame::Sunken);
    m_progress->setMinimumHeight(DesignScale::pixels(22));

    auto *left = new QVBoxLayout;
    left->addLayout(boxGrid);
    left->addSpacing(DesignScale::pixels(8));
    left->addLayout(buttons);
    left->addWidget(m_progress);
    left->addStretch(1);

    m_general = named(new QListWidget(this), QStringLiteral("List1"));
    m_drugs = named(new QListWidget(this), QStringLiteral("List2"));
    m_categories = named(new QListWidget(this), QStringLiteral("List3"));
    auto *right = new QVBoxLayout;
    const std::pair<const char *, const char *> headings[] = {
        {"Label1", "General Interactions"},
        {"Label2", "Drug to Specific Drug Interactions"},
        {"Label16", "Drug to Category Interactions"},
    };
    QListWidget *const lists[] = {m_general, m_drugs, m_categories};
    // Each heading sits above its list; each list gets stretch 1, so the three share the column's
    // spare height equally.
    for (int i = 0; i < 3; ++i) {
        QLabel *heading = label(this, headings[i].first, QLatin1String(headings[i].second));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        right->addWidget(heading);
        right->addWidget(lists[i], 1);
    }

    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(DesignScale::pixels(12));
    // The right column takes stretch 1, so widening the window widens the result lists rather than
    // the drug boxes.
    body->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header(this));
    layout->addLayout(body, 1);
    // The starting size is given in design pixels and scaled by DesignScale::pixels, like the
    // other fixed sizes here.
    resize(DesignScale::pixels(QSize(820, 540)));
}
