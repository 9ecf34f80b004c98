#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class HtmlView;

// Switches off the HTML view's accelerator keys and context menu. The view's keys have no
// browser commands behind them here (no new window, no open, no reload), so the switches
// are recorded, in the order they were made, and the context menu is turned off on the view.
// The view keeps the settings when the customizer goes.
class BrowserCustomizer : public QObject {
    Q_OBJECT
public:
    explicit BrowserCustomizer(QObject *parent = nullptr);

    void setWebBrowser(HtmlView *view);
    HtmlView *WebBrowser() const;

    void EnableContextMenus(bool enable);
    void EnableAllAccelerators(bool enable);
    // keyCode and modifier are virtual key codes (78 = N, 17 = Ctrl, 116 = F5).
    void EnableAccelerator(int keyCode, std::optional<int> modifier, bool enable);

    bool contextMenusEnabled() const { return m_contextMenus; }
    bool allAcceleratorsEnabled() const { return m_allAccelerators; }
    bool acceleratorEnabled(int keyCode, std::optional<int> modifier) const;

    // The calls made, as "EnableAccelerator(78, 17, False)", "WebBrowser".
    QStringList calls() const { return m_calls; }

private:
    void apply();

    QPointer<HtmlView> m_view;
    bool m_contextMenus = true;
    bool m_allAccelerators = true;
    QStringList m_disabledAccelerators;
    QStringList m_calls;
};
