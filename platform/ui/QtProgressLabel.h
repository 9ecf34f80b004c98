#pragma once

#include "ProgressLabel.h"

#include <QPointer>

class QLabel;

// Progress shown in a window's label; Refresh repaints at once because the long checks
// that write it never return to the event loop meanwhile.
class QtProgressLabel : public ProgressLabel {
public:
    explicit QtProgressLabel(QLabel *label);
    QString Caption() const override;
    void setCaption(const QString &caption) override;
    void Refresh() override;

private:
    QPointer<QLabel> m_label;
};
