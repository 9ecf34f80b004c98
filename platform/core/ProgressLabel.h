#pragma once

#include <QString>

// Anything that shows progress as a caption: long checks append dots and refresh it
// without yielding to the event loop.
class ProgressLabel {
public:
    virtual ~ProgressLabel() = default;
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual void Refresh() = 0;
};

// A label that keeps its caption and shows nothing, for work no window watches.
class MemoryProgressLabel : public ProgressLabel {
public:
    QString Caption() const override { return m_caption; }
    void setCaption(const QString &caption) override { m_caption = caption; }
    void Refresh() override { ++m_refreshCount; }
    int refreshCount() const { return m_refreshCount; }

private:
    QString m_caption;
    int m_refreshCount = 0;
};
