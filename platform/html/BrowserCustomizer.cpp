/*
 * Holds the customizer's switches as plain state and logs each call as text in call order. Only
 * the context-menu switch is pushed onto the attached view, through apply; accelerator switches
 * stay here for acceleratorEnabled to read.
 */
#include "BrowserCustomizer.h"

#include "HtmlView.h"

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Gives the key as text, used both as the disabled-list entry and in the log: (78, 17) gives "78,
// 17" and (116, none) gives "116".
QString acceleratorName(int keyCode, std::optional<int> modifier)
{
    return modifier ? QStringLiteral("%1, %2").arg(keyCode).arg(*modifier) : QString::number(keyCode);
}

}

BrowserCustomizer::BrowserCustomizer(QObject *parent) : QObject(parent) {}

HtmlView *BrowserCustomizer::WebBrowser() const
{
    return m_view;
}

void BrowserCustomizer::setWebBrowser(HtmlView *view)
{
    m_view = view;
    m_calls.append(QStringLiteral("WebBrowser"));
    apply();
}

void BrowserCustomizer::EnableContextMenus(bool enable)
{
    m_contextMenus = enable;
    m_calls.append(QStringLiteral("EnableContextMenus(%1)").arg(flag(enable)));
    apply();
}

void BrowserCustomizer::EnableAllAccelerators(bool enable)
{
    m_allAccelerators = enable;
    m_calls.append(QStringLiteral("EnableAllAccelerators(%1)").arg(flag(enable)));
}

void BrowserCustomizer::EnableAccelerator(int keyCode, std::optional<int> modifier, bool enable)
{
    const QString name = acceleratorName(keyCode, modifier);
    // Removing first keeps at most one entry per key, so disabling twice and then enabling once
    // leaves the key enabled.
    m_disabledAccelerators.removeAll(name);
    if (!enable)
        m_disabledAccelerators.append(name);
    m_calls.append(QStringLiteral("EnableAccelerator(%1, %2)").arg(name, flag(enable)));
}

bool BrowserCustomizer::acceleratorEnabled(int keyCode, std::optional<int> modifier) const
{
    // The global switch overrides the per-key list: with all accelerators off, every key reads as
    // disabled.
    return m_allAccelerators && !m_disabledAccelerators.contains(acceleratorName(keyCode, modifier));
}

void BrowserCustomizer::apply()
{
    // m_view is a QPointer, so a destroyed view reads as null and apply then does nothing.
    if (m_view)
        m_view->setContextMenusEnabled(m_contextMenus);
}
