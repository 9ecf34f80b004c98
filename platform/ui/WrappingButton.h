#pragma once

#include <QPushButton>

// A push button whose caption wraps onto more lines when it is wider than the button, as the
// windows' two-line buttons were laid out. text() stays the caption as given; runs of blanks,
// which only pushed words onto the next line, are shown as one.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingButton(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
