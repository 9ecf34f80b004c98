#pragma once

// The pages that fill the print templates, where their texts differ: the hidden print
// window's printed sheets, the print preview's, and the print library's.
enum class PageVariant {
    PrintWindow,
    Preview,
    PrintLibrary,
};
