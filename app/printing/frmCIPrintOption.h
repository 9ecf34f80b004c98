#pragma once

#include "IClientInfoPrintOption.h"

#include <QDialog>

class IClientInfoOptionOpener;
class QComboBox;
class QRadioButton;

// "Client Info Print Option:": which client information a printed or previewed sheet carries,
// that of large animals, of small animals or of both, and within one size optionally one type.
//
// Opening protocol of every opener: empty its own cancel caption, get the dialog (Forms::get;
// loading fills the type lists, which then stay until the dialog unloads), setOpener(itself),
// setCalledByPG(whether the prescription writer started the job) and, for the writer,
// preFill(); then exec() it and read its own cancel caption, size and type.
//
// Continue is accept(), Cancel, Esc and the close box are reject(); done() hands the answer to
// the opener, so a test or an opener may end the dialog either way. After Continue the dialog
// stays loaded, hidden and reset for its next run; a cancel unloads it.
class frmCIPrintOption : public QDialog, public IClientInfoPrintOption {
    Q_OBJECT
public:
    explicit frmCIPrintOption(QWidget *parent = nullptr);

    void setOpener(IClientInfoOptionOpener *opener);
    void setCalledByPG(bool calledByPG);
    bool calledByPG() const { return m_calledByPG; }
    // For a run of the prescription writer whose patient is picked: selects the patient's size
    // and, when one entry equals it exactly, its type, without moving the input focus.
    void preFill();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void fillTypeLists();

    // The option buttons' Click: a size moves the focus to its list (unless preFill is
    // selecting it) and clears the other list's choice; Both clears both.
    void LargeClick();
    void SmallClick();
    void BothClick();
    // A list that gets the focus selects its size.
    void listGotFocus(QComboBox *list);
    void preselect(QRadioButton *size, QComboBox *list, const QString &type);

    void answerContinue();
    void answerCancel();
    void resetForNextRun();

    IClientInfoOptionOpener *m_opener = nullptr;
    bool m_calledByPG = false;
    bool m_preselecting = false;

    QRadioButton *m_large = nullptr;
    QRadioButton *m_small = nullptr;
    QRadioButton *m_both = nullptr;
    QComboBox *m_largeTypes = nullptr;
    QComboBox *m_smallTypes = nullptr;
};
