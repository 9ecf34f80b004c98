/*
 * Builds a modal dialog with a bold, wrapped header and a plain-text label. Each showing by the
 * program fills the label from ReferenceList, through Load under ErrorBoundary::run. The layout
 * fixes the dialog's size to its content, so the window fits the reference text it is given.
 */
#include "frmReferences.h"

#include "DesignScale.h"
#include "ErrorBoundary.h"
#include "ReferenceList.h"

#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

frmReferences::frmReferences(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReferences"));
    setWindowTitle(QStringLiteral("DXO References"));
    setModal(true);

    auto *header = new QLabel(QStringLiteral("The following references were used to confirm the accuracy and "
                                             "completeness of the data included in this product."),
                              this);
    header->setObjectName(QStringLiteral("lblHeader"));
    header->setWordWrap(true);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    m_references = new QLabel(this);
    m_references->setObjectName(QStringLiteral("lblReferences"));
    // Plain text, so the reference list is shown literally and never read as rich text.
    m_references->setTextFormat(Qt::PlainText);
    m_references->setWordWrap(true);
    m_references->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addSpacing(8);
    layout->addWidget(m_references, 1);
    // The header's minimum width sets the dialog's width; the wrapped labels then grow in height
    // only.
    header->setMinimumWidth(DesignScale::pixels(440));
    // SetFixedSize makes the dialog take exactly its layout's size hint and stops the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmReferences::Load()
{
    m_references->setText(ReferenceList().text());
}

void frmReferences::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show from the program re-reads the list; a spontaneous show from the window system
    // does not.
    if (!event->spontaneous())
        ErrorBoundary::run([this] { Load(); }, this);
}
