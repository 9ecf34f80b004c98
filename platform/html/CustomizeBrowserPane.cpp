/*
 * Builds a customizer with three keys, the context menu and all accelerators off, then attaches
 * the view last, so that one apply hands the view the context-menu setting.
 */
#include "CustomizeBrowserPane.h"

namespace {
constexpr int KeyN = 78;
constexpr int KeyO = 79;
constexpr int KeyF5 = 116;
constexpr int KeyControl = 17;
}

std::unique_ptr<BrowserCustomizer> CustomizeBrowserPane(HtmlView *view)
{
    auto customizer = std::make_unique<BrowserCustomizer>();
    customizer->EnableAccelerator(KeyN, KeyControl, false);
    customizer->EnableAccelerator(KeyO, KeyControl, false);
    customizer->EnableAccelerator(KeyF5, std::nullopt, false);
    customizer->EnableContextMenus(false);
    customizer->EnableAllAccelerators(false);
    customizer->setWebBrowser(view);
    return customizer;
}
