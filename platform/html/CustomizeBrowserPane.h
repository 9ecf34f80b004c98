#pragma once

#include "BrowserCustomizer.h"

#include <memory>

class HtmlView;

// Attaches a new customizer to the view with Ctrl+N, Ctrl+O and F5, the context menu and all
// accelerators switched off. The caller keeps the customizer while the view lives.
std::unique_ptr<BrowserCustomizer> CustomizeBrowserPane(HtmlView *view);
