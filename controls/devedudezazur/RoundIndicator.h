#pragma once

#include <QColor>
#include <QWidget>

// A small filled circle with a dark rim: the legend's keys and each chart row's indicator.
class RoundIndicator : public QWidget {
    Q_OBJECT
public:
    explicit RoundIndicator(const QColor &colour, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
