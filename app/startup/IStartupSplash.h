#pragma once

class QString;
class QWidget;

// What the start-up asks of the window it runs in, so that its steps run without one in
// tests.
class IStartupSplash {
public:
    virtual ~IStartupSplash() = default;

    // Puts the program version and the drug database's build and copyright on show.
    virtual void showVersionTexts() = 0;
    // Shows the picture file as the logo; raises when it cannot be read.
    virtual void loadLogo(const QString &path) = 0;
    // Shows the window without blocking, in front of every other window.
    virtual void showOnTop() = 0;
    // Takes the window off the screen; it is never destroyed while the start-up runs.
    virtual void closeSplash() = 0;
    // The owner of the start-up's message boxes and dialogs; nullptr while nothing is shown.
    virtual QWidget *owner() = 0;
};
