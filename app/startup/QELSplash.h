#pragma once

#include "IStartupSplash.h"
#include "StartupSequence.h"

#include <QWidget>

class QLabel;

// The splash window, the program's start-up object: its Load runs the whole start-up
// (StartupSequence), whose last step loads the main window, and the main window's Load closes
// the splash. It shows the program version, the drug database's build and copyright and the
// practice's logo (logo.jpg of the program folder, when there is one); it has no buttons and
// takes no input.
class QELSplash : public QWidget, public IStartupSplash {
    Q_OBJECT
public:
    explicit QELSplash(QWidget *parent = nullptr);

    // The program sets the main window's loader here before Load; tests replace the rest.
    StartupSequence::Seams &seams() { return m_seams; }

    // Runs the start-up. The window is only hidden on the way, never destroyed, so the caller
    // may read the outcome; the main window's Load disposes of it later.
    StartupSequence::Outcome Load();

    void showVersionTexts() override;
    void loadLogo(const QString &path) override;
    void showOnTop() override;
    void closeSplash() override;
    QWidget *owner() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    StartupSequence::Seams m_seams;
    bool m_running = false;
    QLabel *m_logo;
    QLabel *m_version;
    QLabel *m_build;
    QLabel *m_copyright;
};
