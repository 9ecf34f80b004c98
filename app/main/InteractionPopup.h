#pragma once

#include <QDialog>

class QELInterfaceMain;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// What the three interaction popups of the Drug Info tab share: a read-only interaction text,
// a Close button that hides the window (it is loaded once and shown modally again and again),
// a picture, and the main window whose current drug they show.
//
// A mouse press in the text puts the focus on Close and leaves no selection, so the text is
// read, never edited or selected.
class InteractionPopup : public QDialog {
    Q_OBJECT
public:
    // Fills the window from the main window's current drug (and selected list entry).
    virtual void frmInit() = 0;

    // The current drug's ID, as the last frmInit took it.
    qint16 drugID() const { return m_drugID; }

protected:
    InteractionPopup(const QString &name, const QString &caption, QWidget *parent);

    QLabel *label(const QString &caption, const QString &name = QString());
    QLabel *nameLabel(const QString &name);
    QPlainTextEdit *interactionText(const QString &name);
    QPushButton *closeButton(const QString &name);
    QLabel *picture();

    // The loaded main window; an error when there is none.
    static QELInterfaceMain &mainWindow();
    // Takes the main window's current drug; an error when no drug is shown.
    void takeCurrentDrug(QString &drugName);
    // The interaction text as stored, line breaks kept.
    static void showText(QPlainTextEdit *box, const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

    qint16 m_drugID = 0;

private:
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_close = nullptr;
};
