#pragma once

#include <QWidget>

class QPushButton;

// The drug-text maintenance window, a developers' tool that nothing in the program opens:
// its one button rewrites the general client-information texts of the drug database
// (DrugTextRewrite) and says "done"; a failure shows KORBASE's database error box and leaves
// every text as it was.
class DataBang : public QWidget {
    Q_OBJECT
public:
    explicit DataBang(QWidget *parent = nullptr);

    static const QString WarningText;

private:
    void Command1_Click();

    QPushButton *m_command1;
};
