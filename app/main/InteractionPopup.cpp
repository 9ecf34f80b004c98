/*
 * Base of the interaction popups. Its helpers create the labels, the read-only text and the Close
 * button that a subclass lays out, and they record the text and the button in m_text and m_close
 * so the event filter can find them. mainWindow and takeCurrentDrug give subclasses the loaded
 * main window and its current drug. takeCurrentDrug also stores the drug ID that the subclass's
 * look-up uses.
 */
#include "InteractionPopup.h"

#include "DesignScale.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "QELInterfaceMain.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>

InteractionPopup::InteractionPopup(const QString &name, const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
}

QLabel *InteractionPopup::label(const QString &caption, const QString &name)
{
    auto *label = new QLabel(caption, this);
    if (!name.isEmpty())
        label->setObjectName(name);
    // Plain text, so names from the database show as written and not as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *InteractionPopup::nameLabel(const QString &name)
{
    QLabel *shown = label(QString(), name);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    shown->setWordWrap(true);
    return shown;
}

QPlainTextEdit *InteractionPopup::interactionText(const QString &name)
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(name);
    m_text->setReadOnly(true);
    m_text->setMinimumHeight(DesignScale::pixels(120));
    // The filter watches the viewport, which is what receives the text's mouse presses.
    m_text->viewport()->installEventFilter(this);
    return m_text;
}

QPushButton *InteractionPopup::closeButton(const QString &name)
{
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(name);
    m_close->setMinimumWidth(DesignScale::pixels(90));
    // Close hides the dialog, so it stays loaded for its next showing.
    connectGuarded(m_close, &QPushButton::clicked, this, [this](bool) { hide(); });
    return m_close;
}

QLabel *InteractionPopup::picture()
{
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(32, 32));
    return image;
}

QELInterfaceMain &InteractionPopup::mainWindow()
{
    auto *main = Forms::loaded<QELInterfaceMain>();
    // Throws DxoError rather than returning null, so callers may use the reference directly.
    if (!main)
        throw DxoError(ErrorNumber::InvalidUseOfNull, QStringLiteral("DXO"), QStringLiteral("The main window is not loaded."));
    return *main;
}

void InteractionPopup::takeCurrentDrug(QString &drugName)
{
    QELInterfaceMain &main = mainWindow();
    // The lists that open the popups are filled only by a drug's display.
    if (!main.hasCurrentDrug())
        throw DxoError(ErrorNumber::InvalidUseOfNull, QStringLiteral("DXO"), QStringLiteral("No drug is shown."));
    drugName = main.currentDrugName();
    m_drugID = main.currentDrugId();
}

void InteractionPopup::showText(QPlainTextEdit *box, const QString &text)
{
    QString plain = text;
    // Each CR LF pair becomes a single newline, so "a\r\nb" shows as two lines, not with an extra
    // break.
    box->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool InteractionPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (m_text && watched == m_text->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        if (m_close)
            m_close->setFocus(Qt::OtherFocusReason);
        QTextCursor cursor = m_text->textCursor();
        cursor.movePosition(QTextCursor::End);
        m_text->setTextCursor(cursor);
        // Returning true swallows the press, so no selection starts. Moving the cursor to the end
        // also drops any selection already made.
        return true;
    }
    // Other events, and events of other watched objects, go on to QDialog.
    return QDialog::eventFilter(watched, event);
}
