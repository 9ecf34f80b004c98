#include "frmProgress.h"

#include "DesignScale.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
// 3375 by 435 twips, the label 120 twips in and 3135 by 210 twips, in design pixels.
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
    const int labelWidth = std::max(DesignScale::pixels(kLabelWidth),
                                    metrics.horizontalAdvance(QStringLiteral("Downloading Drug Database Update .........")));
    const int labelHeight = std::max(DesignScale::pixels(kLabelHeight), metrics.height());
    const int margin = DesignScale::pixels(kMargin);
    m_label->setGeometry(margin, margin, labelWidth, labelHeight);
    setFixedSize(std::max(DesignScale::pixels(kWidth), labelWidth + 2 * margin),
                 std::max(DesignScale::pixels(kHeight), labelHeight + 2 * margin));

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
