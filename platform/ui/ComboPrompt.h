#pragma once

#include <QObject>
#include <QString>

class QComboBox;

// A prompt that an editable combo box shows as its text while it holds no value ("Select Drug
// to Prescribe"): the user never edits inside it. While the box shows the prompt, focusing the
// box (by Tab or by a click anywhere in the text) and every click in it select the whole
// prompt, and a key that types or deletes replaces the whole prompt, wherever the caret was put
// (moved by the arrow keys).
class ComboPrompt : public QObject {
public:
    // Watches `box` for as long as it lives.
    ComboPrompt(QComboBox *box, QString prompt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showsPrompt() const;

    QComboBox *m_box;
    QString m_prompt;
};
