#pragma once

#include "PrintOutcome.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class HtmlDocument;
class HtmlFrame;
class QTextBrowser;
class QTextDocument;

// The embedded HTML view of the windows: shows one page (a template from the program folder
// or "about:blank"), a frameset as one pane per frame, and prints it.
//
// - Navigate2 loads synchronously, so Busy is always false afterwards.
// - Writes to the document (or a frame's document) show at the next turn of the event loop,
//   or at once through refresh().
// - Links are never followed (filled pages carry database text); only in-page anchors scroll.
// - QueryStatusWB / ExecWB keep the browser's print command: command 6, status bit 2 =
//   enabled, option 1 = show the print dialog, 2 = print at once. The command is enabled
//   exactly while a page is loaded ("about:blank" too); where the print goes, and when the
//   dialog opens although option 2 was asked for, is PrintSink's rule. The print takes
//   header, footer and margins from the page setup as it stands at that moment.
class HtmlView : public QWidget {
    Q_OBJECT
public:
    static constexpr int CommandPrint = 6;
    static constexpr int StatusSupported = 1;
    static constexpr int StatusEnabled = 2;
    static constexpr int OptionDefault = 0;
    static constexpr int OptionPromptUser = 1;
    static constexpr int OptionDontPrompt = 2;

    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // A full file path or "about:blank". A page that cannot be read (or an address other than a
    // local file) shows a short "cannot be displayed" page and leaves printing disabled.
    void Navigate2(const QString &target);
    bool Busy() const { return false; }
    std::shared_ptr<HtmlDocument> Document() const { return m_document; }
    bool navigationFailed() const { return m_failed; }
    // False until a navigation succeeds, and again after one fails.
    bool pageLoaded() const { return m_pageLoaded; }

    // Status bits of a command: for 6, supported (1) and, while a page is loaded, enabled (2).
    // Unknown commands give 0.
    int QueryStatusWB(int command);
    // Runs command 6: prints the focused frame, or the whole page. The print dialog opens over
    // `dialogOwner`, the window whose command started the print (by default this view's window).
    PrintOutcome ExecWB(int command, int option, QWidget *dialogOwner = nullptr);

    void setContextMenusEnabled(bool enabled);
    bool contextMenusEnabled() const { return m_contextMenus; }

    // The panes showing the page: one, or one per frame of a frameset.
    int paneCount();
    QTextBrowser *pane(int index = 0);
    // Shows pending writes now.
    void refresh();

private:
    struct Pane {
        std::shared_ptr<HtmlDocument> document;
        HtmlFrame *frame = nullptr;
        QTextBrowser *browser = nullptr;
        bool dirty = true;
    };

    void buildPanes();
    QTextBrowser *createBrowser(int index);
    void watch(size_t index);
    void render(Pane &pane);
    void scrollToHash(Pane &pane);
    void scheduleRefresh();
    std::unique_ptr<QTextDocument> printableDocument(QString &title, QString &url);

    std::shared_ptr<HtmlDocument> m_document;
    std::vector<Pane> m_panes;
    QWidget *m_container = nullptr;
    bool m_failed = false;
    bool m_pageLoaded = false;
    bool m_contextMenus = true;
    bool m_refreshPending = false;
    int m_printPane = -1; // -1: the whole page
};
