#include "QELSplash.h"

#include "AppGlobals.h"
#include "DxoError.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Fixed window width; the banner's width and the logo's room are both derived from it.
constexpr int kWidth = 500;
constexpr int kLogoMaxHeight = 110;
const QColor kGreen(0x2e, 0x6b, 0x3a);

QFont arial(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

// The banner kept with the window: the emblem and the program's name on a green band.
QPixmap banner()
{
    // The pixmap is made in device pixels and marked with the ratio, so at ratio 2 the 498×92
    // banner is 996×184 pixels yet draws at its logical size; without an application object the
    // ratio is 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Two pixels narrower than the window, leaving the layout's one-pixel margins on each side
    // free for the frame that paintEvent draws.
    QPixmap pixmap(QSize(kWidth - 2, 92) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, kWidth, 0);
    band.setColorAt(0, kGreen);
    band.setColorAt(1, QColor(0x4f, 0x9a, 0x5c));
    painter.fillRect(QRectF(0, 0, kWidth - 2, 92), band);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // A white rounded square with a green cross made of two overlapping bars, 12×36 and 36×12,
    // both centred on (50, 46), the centre of the square.
    painter.drawRoundedRect(QRectF(24, 20, 52, 52), 10, 10);
    painter.setBrush(kGreen);
    painter.drawRect(QRectF(44, 28, 12, 36));
    painter.drawRect(QRectF(32, 40, 36, 12));
    painter.setPen(Qt::white);
    painter.setFont(arial(30, true));
    painter.drawText(QRectF(96, 10, 300, 50), Qt::AlignLeft | Qt::AlignVCenter, AppGlobals::ProgramTitle);
    painter.setFont(arial(10));
    painter.drawText(QRectF(98, 56, 380, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Veterinary drug reference and prescribing"));
    return pixmap;
}

QLabel *caption(const QString &name, QWidget *parent, int pointSize = 9)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial(pointSize));
    return label;
}

}

QELSplash::QELSplash(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QELSplash"));
    setWindowTitle(AppGlobals::ProgramTitle);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    setPalette(colours);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(banner());

    // The logo label is hidden and takes no space in the layout until loadLogo shows it.
    m_logo = caption(QStringLiteral("DynLogo"), this);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->hide();
    m_version = caption(QStringLiteral("lblVersion"), this, 10);
    // The version line replaces the plain font set by caption() with a bold one.
    m_version->setFont(arial(10, true));
    m_build = caption(QStringLiteral("lblBuild"), this, 10);
    m_build->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_copyright = caption(QStringLiteral("lblCopyright"), this, 8);
    m_copyright->setWordWrap(true);

    auto *numbers = new QHBoxLayout;
    numbers->addWidget(m_version);
    numbers->addStretch();
    numbers->addWidget(m_build);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(20, 14, 20, 16);
    texts->setSpacing(10);
    texts->addWidget(m_logo);
    texts->addLayout(numbers);
    texts->addWidget(m_copyright);
    texts->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(image);
    layout->addLayout(texts);

    // The width is fixed, while adjustSize lets the height follow the contents.
    setFixedWidth(kWidth);
    adjustSize();
}

StartupSequence::Outcome QELSplash::Load()
{
    // m_running is true only while the sequence runs, and only then does closeEvent ignore a
    // spontaneous close.
    m_running = true;
    // The sequence gets this window as its splash, together with the seams set before Load.
    const StartupSequence::Outcome outcome = StartupSequence(*this, m_seams).Run();
    m_running = false;
    return outcome;
}

void QELSplash::showVersionTexts()
{
    m_version->setText(QStringLiteral("Version ") + AppGlobals::ProgramVersion);
    m_build->setText(QStringLiteral("DB: ") + AppGlobals::DrugDBBuild);
    m_copyright->setText(AppGlobals::CopyrightNotice + AppGlobals::DrugDBCopyright);
}

void QELSplash::loadLogo(const QString &path)
{
    QImageReader reader(path);
    const QImage logo = reader.read();
    // An image that is missing or cannot be read raises DxoError with the reader's own error text.
    if (logo.isNull())
        throw DxoError(ErrorNumber::FileError, AppGlobals::ProgramTitle, reader.errorString());
    // The logo may fill the width less the 20-pixel margins on each side and at most 110 pixels of
    // height. Only a larger image is shrunk, keeping its proportions: 920×110 becomes 460×55,
    // while a small image is never enlarged.
    const QSize room(kWidth - 40, kLogoMaxHeight);
    const QImage fitted = logo.width() > room.width() || logo.height() > room.height()
                              ? logo.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : logo;
    m_logo->setPixmap(QPixmap::fromImage(fitted));
    m_logo->show();
    // The window grows to take in the logo that is now shown.
    adjustSize();
}

void QELSplash::showOnTop()
{
    // The size is settled first so that the centring uses the final size.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        // Centred on the primary screen's free area; with no screen the window is shown wherever
        // it already is.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    // repaint paints at once, so the window is drawn before the next start-up steps return to the
    // event loop.
    repaint();
    raise();
    activateWindow();
}

void QELSplash::closeSplash()
{
    // Once the window is hidden, owner() returns null, so later dialogs are not parented to the
    // hidden splash.
    hide();
}

QWidget *QELSplash::owner()
{
    return isVisible() ? this : nullptr;
}

void QELSplash::paintEvent(QPaintEvent *event)
{
    // The base paint fills the white background first, and the green frame is drawn over its
    // outermost pixels.
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kGreen);
    // The rectangle is shrunk by one on the right and bottom because a one-pixel outline reaches
    // one pixel past its width and height.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QELSplash::closeEvent(QCloseEvent *event)
{
    // The splash takes no input: the window manager's close does not cut the start-up short.
    if (m_running && event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
