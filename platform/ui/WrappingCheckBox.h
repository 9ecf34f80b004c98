#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto more lines, at blanks, where it is longer than
// `lineWidth` pixels, so a long caption does not make its window wider than a small screen.
// The box stands beside the first line; text() stays the caption as given.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    WrappingCheckBox(const QString &caption, int lineWidth, QWidget *parent = nullptr);


    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The caption's lines within `width` pixels of text.
    QRect captionRect(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int m_lineWidth;
};
