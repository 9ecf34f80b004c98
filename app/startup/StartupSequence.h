#pragma once

#include <QSize>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class IClientDBUpdater;
class IStartupSplash;
class QWidget;

// The program's start-up, which the splash window runs when it loads, in this order:
// screen-size check, the drug database's version record, logo, splash on show, the settings
// key (created, copied or kept, then brought up to date), page-setup defaults, the welcome and
// the practice information on a first start, the client database file's read-only attribute,
// the client database upgrade and old-format import, the drug-data update check, and last the
// main window.
//
// Two error regimes: the version record and every step from the first-start welcome to the
// main window end the start-up on an error, with the "An error has occurred in component:"
// box; the steps in between skip a failing statement silently. A settings store that cannot
// be read is the one exception there: it is reported the same way, and nothing is written.
class StartupSequence {
public:
    enum class Outcome {
        MainWindowLoaded,
        Ended,  // a small screen, or the user chose not to go on: no main window
        Failed, // an error ended the start-up (and was shown)
    };

    // Where the start-up meets windows and libraries it does not own; tests replace them.
    struct Seams {
        // The screen's size in pixels; the primary screen's when not set.
        std::function<QSize()> screenSize;
        // The practice-information dialog of a first start, modal, owned by `owner`;
        // frmPracticeInfo with FirstRun set when not set.
        std::function<void(QWidget *owner)> askPracticeInfo;
        // KORUPDATE's client database updater; created by its programmatic identifier when
        // not set (the program links the library, which registers the class).
        std::function<std::unique_ptr<IClientDBUpdater>()> makeUpdater;
        // The drug-data update check; DrugDataUpdates().DataUpdate(false) when not set.
        std::function<void()> checkForDataUpdate;
        // Loads the main window, whose Load shows it and closes the splash.
        std::function<void()> loadMainWindow;
    };

    // The client database's data model that this program works with.
    static constexpr qint16 DataModelVersion = 2;
    static constexpr int MinimumScreenWidth = 800;
    static constexpr int MinimumScreenHeight = 600;

    static const QString ScreenTooSmallText;
    static const QString WelcomeText;
    static const QString AttributeErrorText;
    static const QString ImportQuestion;
    static const QString ContinueQuestion;
    // The text of the start-up's error box.
    static QString ErrorText(const std::exception_ptr &error);
    // The first box of a client database newer than this program.
    static QString ModelMismatchText(qint16 version);

    StartupSequence(IStartupSplash &splash, Seams seams);

    Outcome Run();

    // Set by a first start that created the defaults; the welcome and the practice dialog follow.
    bool FirstStart() const { return m_firstStart; }
    // Set when the user chose not to go on after a data-model mismatch.
    bool Abandoned() const { return m_abandoned; }

private:
    bool screenIsLargeEnough() const;
    void welcomeFirstUser();
    void clearReadOnlyAttribute();
    void upgradeClientDatabase();
    void checkForDataUpdate();
    Outcome fail(const std::exception_ptr &error);

    IStartupSplash &m_splash;
    Seams m_seams;
    bool m_firstStart = false;
    bool m_abandoned = false;
};
