#pragma once

#include <QDialog>

class QLabel;

// The About box: program version, the drug database's build and copyright, and the logo.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Fills the window from the program folder and the version texts as they stand now. A step
    // that fails (an unreadable logo) leaves its control empty and changes nothing else.
    void Load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_logo;
    QWidget *m_logoLine;
    QLabel *m_version;
    QLabel *m_build;
    QLabel *m_copyright;
};
