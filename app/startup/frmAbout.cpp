/*
 * Builds the About dialog once in the constructor, with placeholder texts, a painted emblem and an
 * optional logo row, then refills it in Load each time the program shows it. Load runs each field
 * as a separate step, so one failure leaves the others filled. The logo row and its separator line
 * are shown only when the logo file loads.
 */
#include "frmAbout.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "ProgramFolder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>

namespace {

// Logos wider than this are scaled down to it with their aspect kept, e.g. 800 by 200 becomes 400
// by 100; narrower ones keep their own size.
constexpr int kLogoWidth = 400;

// The emblem kept with the window: a green cross on a rounded tile.
QPixmap emblem()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2e, 0x6b, 0x3a));
    painter.drawRoundedRect(QRectF(2, 2, 44, 44), 8, 8);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(19, 10, 10, 28));
    painter.drawRect(QRectF(10, 19, 28, 10));
    return pixmap;
}

QFrame *separator(const QString &name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    // Plain text, so the program-wide texts set later are shown as written and never read as
    // markup.
    result->setTextFormat(Qt::PlainText);
    return result;
}

// Each step of Load on its own: a failure skips that step only.
void step(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
    }
}

}

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // A placeholder; Load replaces it with the program title.
    setWindowTitle(QStringLiteral("About MyApp"));
    setModal(true);

    m_logo = label(QStringLiteral("DynLogo"), QString(), this);
    m_logo->setAlignment(Qt::AlignCenter);
    auto *image = label(QStringLiteral("Image1"), QString(), this);
    image->setPixmap(emblem());
    image->setAlignment(Qt::AlignTop);
    // Keeps the emblem at its full 48 by 48 size when the layout is squeezed.
    image->setMinimumSize(image->pixmap().size());
    m_version = label(QStringLiteral("lblVersion"), QStringLiteral("Version"), this);
    m_build = label(QStringLiteral("lblBuild"), QStringLiteral("DB:"), this);
    m_copyright = label(QStringLiteral("lblCopyright"), QStringLiteral("Copyright"), this);
    m_copyright->setWordWrap(true);
    m_copyright->setMinimumWidth(DesignScale::pixels(380));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setMinimumWidth(DesignScale::pixels(90));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_version);
    texts->addWidget(m_build);
    texts->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(image);
    top->addSpacing(DesignScale::pixels(10));
    top->addLayout(texts, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_logo);
    m_logoLine = separator(QStringLiteral("Line1_0"), this);
    layout->addWidget(m_logoLine);
    layout->addLayout(top);
    layout->addWidget(separator(QStringLiteral("Line1_1"), this));
    layout->addWidget(m_copyright);
    layout->addLayout(bottom);
    // The dialog takes its layout's size and cannot be resized by the user, so showing or hiding
    // the logo row resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAbout::Load()
{
    step([this] {
        QPixmap logo;
        // The logo row is cleared and hidden first, so a logo that has gone missing since the last
        // showing leaves no empty row or stray line.
        m_logo->clear();
        m_logo->hide();
        m_logoLine->hide();
        if (logo.load(ProgramFolder::filePath(QStringLiteral("logo.jpg")))) {
            m_logo->setPixmap(logo.width() > kLogoWidth ? logo.scaledToWidth(kLogoWidth, Qt::SmoothTransformation)
                                                        : logo);
            m_logo->show();
            m_logoLine->show();
        }
    });
    step([this] { m_version->setText(QStringLiteral("Version ") + AppGlobals::ProgramVersion); });
    step([this] { m_build->setText(QStringLiteral("DB: ") + AppGlobals::DrugDBBuild); });
    step([this] { m_copyright->setText(AppGlobals::CopyrightNotice + AppGlobals::DrugDBCopyright); });
    step([this] { setWindowTitle(QStringLiteral("About ") + AppGlobals::ProgramTitle); });
}

void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only showings the program asks for refill the window; spontaneous show events from the
    // window system, such as a restore, keep the current texts.
    if (!event->spontaneous())
        Load();
}
