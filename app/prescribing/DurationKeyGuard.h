#pragma once

#include <QObject>

class QLineEdit;

// Puts the duration key filter on a box: a refused key is dropped with a beep, Enter moves
// the focus to the next control. Keys that type nothing (arrows, Delete, shortcuts such as
// paste) pass untouched.
class DurationKeyGuard : public QObject {
    Q_OBJECT
public:
    // Watches `box` for as long as it lives.
    explicit DurationKeyGuard(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
};
