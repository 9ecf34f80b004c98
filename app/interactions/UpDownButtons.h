#pragma once

#include <QWidget>

class QToolButton;

// A vertical up-down control: two arrow buttons, one above the other. The up arrow reports
// upClick, the down arrow downClick; holding an arrow repeats it.
class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    explicit UpDownButtons(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

Q_SIGNALS:
    void upClick();
    void downClick();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
