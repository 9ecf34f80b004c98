#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

// Takes the place of a window whose subsystem is not built yet: it says so, and records
// the calls other windows make to it ("frmInit(Amoxicillin)"), showing them as a list.
// Shown with show() it is a window of its own, with exec() a modal dialog.
class StandInWindow : public QDialog {
    Q_OBJECT
public:
    // `name` is the window's class name (its objectName), `title` its caption.
    StandInWindow(const QString &name, const QString &title, QWidget *parent = nullptr);

    void recordCall(const QString &call);
    const QStringList &calls() const { return m_calls; }
    // A line under the notice saying what the real window would show now.
    void setStatus(const QString &text);
    QString status() const;

private:
    QStringList m_calls;
    QLabel *m_status;
    QListWidget *m_log;
};
