/*
 * Reads and writes the browser's page-setup values in the settings store through
 * RegistryComponent. current() starts from the built-in defaults and replaces each value it can
 * read, so a missing key, a missing value or a bad margin falls back one value at a time.
 * setHeader and setFooter write into the existing key. createDefaultsIfMissing creates that key
 * with its six text values.
 */
#include "PageSetup.h"

#include "DxoError.h"
#include "RegistryComponent.h"

#include <QLocale>

const QString PageSetup::KeyPath =
    QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\PageSetup");
const QString PageSetup::DefaultHeader = QStringLiteral("&w&bPage &p of &P");
const QString PageSetup::DefaultFooter = QStringLiteral("&u&b&d");
const QString PageSetup::PrintHeader = QStringLiteral("&w&bPage &p of &P");
const QString PageSetup::PrintFooter = QStringLiteral("&bPrinted By DXO");
const QString PageSetup::DefaultMargin = QStringLiteral("0.500000");

namespace {

// Matches the text of DefaultMargin.
constexpr double DefaultMarginInches = 0.5;
// Beyond this a margin would leave no page to print on.
constexpr double LargestMarginInches = 4.0;

QString readText(const ValueCollection &values, const QString &name, const QString &fallback)
{
    try {
        // A DxoError from the lookup or the read counts as a missing value.
        return values.Item(name).Value().toString();
    } catch (const DxoError &) {
        return fallback;
    }
}

double readMargin(const ValueCollection &values, const QString &name)
{
    const double inches = PageSetup::parseInches(readText(values, name, PageSetup::DefaultMargin));
    // -1 marks unreadable text: "abc", "-1" and "5" all give 0.5, while "0.75" gives 0.75.
    return inches < 0 ? DefaultMarginInches : inches;
}

}

double PageSetup::parseInches(const QString &text)
{
    bool ok = false;
    // The C locale reads "0.500000" with a dot whatever the user's locale, so "0,5" fails.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Accepts 0 through 4 inches inclusive.
    if (!ok || value < 0 || value > LargestMarginInches)
        return -1;
    return value;
}

PageSetupValues PageSetup::current()
{
    PageSetupValues result{DefaultHeader, DefaultFooter,
                           QMarginsF(DefaultMarginInches, DefaultMarginInches, DefaultMarginInches,
                                     DefaultMarginInches)};
    // If the key is missing as a whole, the throw skips every read and all defaults stand.
    try {
        const ValueCollection values = RegistryComponent::shared().KeyFromPath(KeyPath).Values();
        result.header = readText(values, QStringLiteral("header"), DefaultHeader);
        result.footer = readText(values, QStringLiteral("footer"), DefaultFooter);
        result.marginsInches = QMarginsF(readMargin(values, QStringLiteral("margin_left")),
                                         readMargin(values, QStringLiteral("margin_top")),
                                         readMargin(values, QStringLiteral("margin_right")),
                                         readMargin(values, QStringLiteral("margin_bottom")));
    } catch (const DxoError &) {
        // No page-setup key: the defaults stand.
    }
    return result;
}

void PageSetup::setHeader(const QString &codes)
{
    // Nothing is caught here, so a missing key or value reaches the caller as an error.
    RegistryComponent::shared().KeyFromPath(KeyPath).Values().Item(QStringLiteral("header")).setValue(codes);
}

void PageSetup::setFooter(const QString &codes)
{
    RegistryComponent::shared().KeyFromPath(KeyPath).Values().Item(QStringLiteral("footer")).setValue(codes);
}

bool PageSetup::createDefaultsIfMissing()
{
    RegistryComponent &registry = RegistryComponent::shared();
    try {
        // An existing key returns false with nothing written.
        registry.KeyFromPath(KeyPath);
        return false;
    } catch (const DxoError &) {
    }
    const RegistryKey software = registry.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\Software"));
    // The three-level path is added in one call beneath Software.
    software.SubKeys().Add(QStringLiteral("Microsoft\\Internet Explorer\\PageSetup"));
    const ValueCollection values = registry.KeyFromPath(KeyPath).Values();
    // Written in the order footer, header, then the margins bottom, left, right and top.
    values.Add(QStringLiteral("footer"), DefaultFooter, RegistryType::Text);
    values.Add(QStringLiteral("header"), DefaultHeader, RegistryType::Text);
    values.Add(QStringLiteral("margin_bottom"), DefaultMargin, RegistryType::Text);
    values.Add(QStringLiteral("margin_left"), DefaultMargin, RegistryType::Text);
    values.Add(QStringLiteral("margin_right"), DefaultMargin, RegistryType::Text);
    values.Add(QStringLiteral("margin_top"), DefaultMargin, RegistryType::Text);
    return true;
}
