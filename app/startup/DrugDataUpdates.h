#pragma once

#include <QString>

#include <functional>
#include <memory>

class PhoneHome;

// The drug database update flow: asks the update service for a newer drug database, asks the
// user, lets the service install it while the progress window shows dots, reads the version
// record again and reports the outcome. The start-up runs it with userRequested false (the
// user hears of it only when an update is available and the reminder is due), the File menu
// with true. After a successful installation every loaded window that lists drugs
// (IDrugListWindow) fills its lists again from the new database.
//
// Trouble with the update source or the network is reported in a message and the program
// goes on. The service's waits let events run, so while the program's windows stand (the
// menu's check, every install) the application-modal progress window blocks them. Only one
// update runs at a time: a request while one runs is refused.
class DrugDataUpdates {
public:
    using PhoneHomeFactory = std::function<std::unique_ptr<PhoneHome>()>;

    static inline const QString Title = QStringLiteral("Drug Database Update");

    // Without a factory the flow talks to the update service the settings describe.
    explicit DrugDataUpdates(PhoneHomeFactory makePhoneHome = {});

    void DataUpdate(bool userRequested);

    // True while an update flow is running (the File menu may grey its command meanwhile).
    static bool IsRunning();

    // The message for an outcome of the installation.
    static QString StatusMessage(qint32 status);

private:
    PhoneHomeFactory m_makePhoneHome;
};
