#pragma once

#include "PrintOutcome.h"
#include "PrintPageRoutine.h"

#include <QString>

#include <memory>

class BrowserCustomizer;
class HtmlDocument;
class HtmlView;
class QWidget;

// The HTML view a print window fills and prints (the program's hidden print window and print
// preview, the print library's own window): WebBrowser3 in that window, blank and customized as
// the window's Load leaves it, filled from print templates, printed by the print routine.
// `source` is the source of the pane's errors and the title of the routine's messages.
class PrintPane {
public:
    PrintPane(QWidget *window, const QString &source);
    ~PrintPane();
    PrintPane(const PrintPane &) = delete;
    PrintPane &operator=(const PrintPane &) = delete;

    HtmlView *view() const { return m_view; }

    // What the window's Load does: a blank page and a fresh customizer.
    void load();
    // The template at the full `path`; an error (FileError) naming it when it cannot be read.
    HtmlDocument &loadTemplate(const QString &path);
    // Prints the page; the dialog and messages open over `owner`.
    PrintOutcome print(PrintPageRoutine::DialogChoice choice, QWidget *owner = nullptr);
    // What became of the last print: Failed also when the routine raised an error.
    const PrintOutcome &lastOutcome() const { return m_lastOutcome; }

private:
    HtmlView *m_view;
    std::unique_ptr<BrowserCustomizer> m_customizer;
    QString m_source;
    PrintOutcome m_lastOutcome;
};
