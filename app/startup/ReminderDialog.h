#pragma once

#include <QDialog>
#include <QStyle>

class QCheckBox;
class QLabel;
class QPushButton;

// A small modal reminder whose check box switches it off. Either button writes the reminder's
// flag ("False" when the box is ticked, else "True"), closes the dialog and, after a "False",
// says where to switch it on again. The title bar's close box writes nothing and answers Closed.
class ReminderDialog : public QDialog {
    Q_OBJECT
public:
    enum class Answer { OK, Cancel, Closed };

    struct Texts {
        QString caption;
        QString message; // Label1, set at each showing
        QString checkBox = QStringLiteral("Don't show this message.");
        QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
        bool offersCancel = false;
    };

    ReminderDialog(QString flag, Texts texts, QWidget *parent = nullptr);

    // Shows the dialog modally and gives the answer of this showing. Openers that wait for a
    // choice go on only on OK; Closed counts as Cancel.
    Answer ask();
    Answer answer() const { return m_answer; }
    // "OK", "Cancel", or "" for Closed.
    static QString answerText(Answer answer);

    const QString &flag() const { return m_flag; }

protected:
    // The follow-up text after the reminder was switched off with `button`.
    virtual QString hintText(Answer button) const;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Load();
    void buttonClicked(Answer button);

    QString m_flag;
    Texts m_texts;
    Answer m_answer = Answer::Closed;
    QLabel *m_label;
    QCheckBox *m_dontDisplay;
    QPushButton *m_ok;
    QPushButton *m_cancel = nullptr;
};
