#pragma once

#include "ProgressLabel.h"

#include <QPointer>

#include <optional>

class QLabel;

// Progress shown in a window's label. The long checks that write it never return to the
// event loop meanwhile, so Refresh repaints at once, but at most once every
// RepaintIntervalMs (by TickClock): a check over a long history sets its caption thousands
// of times, and painting each one would cost far more than the check. The caption itself
// always changes at once. A caption not yet painted is painted when the caption is emptied,
// by flush(), and when this object goes at the end of the check.
class QtProgressLabel : public ProgressLabel {
public:
    static constexpr quint32 RepaintIntervalMs = 50;

    explicit QtProgressLabel(QLabel *label);
    ~QtProgressLabel() override;
    QtProgressLabel(const QtProgressLabel &) = delete;
    QtProgressLabel &operator=(const QtProgressLabel &) = delete;

    QString Caption() const override;
    void setCaption(const QString &caption) override;
    void Refresh() override;
    // Paints the caption now when a change has not been painted yet.
    void flush();

private:
    void paint();

    QPointer<QLabel> m_label;
    std::optional<quint32> m_lastPaint; // TickClock time of the last paint
    bool m_unpainted = false;
};
