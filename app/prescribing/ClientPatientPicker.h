#pragma once

#include "TypeAheadKeys.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class IClientListHost;
class QComboBox;
class QLabel;
class QPushButton;

// Names the recipient of a prescription: a type-ahead box of every client, a box of the
// picked client's patients, hidden labels with the picked client's and patient's IDs, and the
// Add / Edit Clients button that opens the client editor. A pick is resolved by the entry's
// ID, never by its shown name: two clients may share a name.
//
// The prescription writer holds one; the client manager holds one whose patient list is for
// reference only (Options).
class ClientPatientPicker : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString clientBoxName;
        QString patientBoxName;
        QString patientCaption;
        // The writer keeps the picked patient (the PatientID label and ValidPatient) and
        // refreshes its buttons after every change of the flags; the manager does neither.
        bool tracksPatient = true;
        // After a Backspace the writer's completion steps back over the last typed character
        // only when the previous completion found an entry; the manager's always does.
        bool remembersMatches = true;
    };
    static Options writerOptions();
    static Options managerOptions();

    // `keys` is shared with the host's other type-ahead boxes; `host` is the window the client
    // editor refreshes when it closes and the editor's owner.
    ClientPatientPicker(const Options &options, TypeAheadKeys &keys, IClientListHost *host, QWidget *parent);

    // The host's button refresh, run after each change of the flags.
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    // Empties both boxes (which clears the flags) and refills the client list.
    void PopulateCombos();

    // The type-ahead of the host's boxes: completes `box` to its first entry beginning with
    // its text, runs the box's pick (`click`) and gives the entry's ID; -1 when nothing
    // matches. For the client and patient boxes it also sets or clears their flags.
    qint32 ComboChangeHandler(QComboBox *box, const std::function<void()> &click);

    // The picked client's ID; empty until a client is picked and after the host's refresh.
    void clearClientId();
    std::optional<qint32> patientId() const;

    bool ClientChosen() const { return m_clientChosen; }
    bool ValidPatient() const { return m_validPatient; }

    QComboBox *clientBox() const { return m_clientBox; }
    QComboBox *patientBox() const { return m_patientBox; }

    // Opens the client editor for the picked client, or for a new one when none is picked.
    void openClientEditor();

private:
    void clientChange();
    void clientPick();
    void patientChange();
    void patientPick();
    void keyPressed(int keyCode);
    void refresh();

    Options m_options;
    TypeAheadKeys &m_keys;
    IClientListHost *m_host;
    std::function<void()> m_refresh;
    bool m_clientChosen = false;
    bool m_validPatient = false;

    QComboBox *m_clientBox;
    QComboBox *m_patientBox;
    QLabel *m_clientId;
    QLabel *m_patientId;
    QPushButton *m_addClient;
};
