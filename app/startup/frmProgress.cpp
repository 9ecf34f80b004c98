#include "frmProgress.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
// 3375 by 435 twips, the label 120 twips in and 3135 by 210 twips, at 15 twips a pixel.
constexpr int kWidth = 225;
constexpr int kHeight = 29;
constexpr int kMargin = 8;
constexpr int kLabelWidth = 209;
constexpr int kLabelHeight = 14;
}

frmProgress::frmProgress(QWidget *parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    setFrameShape(QFrame::Box);
    // While it shows, an update's waits let events run: the other windows must not act then
    // (close the window whose menu started the update, print from the database being replaced).
    setWindowModality(Qt::ApplicationModal);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblProgress"));
    m_label->setTextFormat(Qt::PlainText);

    // The caption with all nine dots must fit, whatever the font.
    const QFontMetrics metrics(m_label->font());
    const int labelWidth = std::max(kLabelWidth,
                                    metrics.horizontalAdvance(QStringLiteral("Downloading Drug Database Update .........")));
    const int labelHeight = std::max(kLabelHeight, metrics.height());
    m_label->setGeometry(kMargin, kMargin, labelWidth, labelHeight);
    setFixedSize(std::max(kWidth, labelWidth + 2 * kMargin), std::max(kHeight, labelHeight + 2 * kMargin));

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
