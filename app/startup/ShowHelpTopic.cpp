/*
 * Opens the help book through one help object per window. prepare creates that object on first use
 * and points it at the book and the help window on every call.
 */
#include "ShowHelpTopic.h"

#include "ProgramFolder.h"

namespace {

HTMLHelp &prepare(std::unique_ptr<HTMLHelp> &help)
{
    // The object is created once and kept in the caller's pointer, so every later call reuses it.
    if (!help)
        help = std::make_unique<HTMLHelp>();
    // The book and the window are set again on every call, not only when the object is new.
    help->setCHMFile(ProgramFolder::filePath(HelpTopics::HelpFile));
    help->setHHWindow(HelpTopics::Window);
    return *help;
}

}

std::optional<QString> HelpTopics::forTabHelpButton(int index)
{
    switch (index) {
    case 0: return QStringLiteral("drug_search.htm");
    case 1: return QStringLiteral("drug_info_screen.htm");
    case 2: return QStringLiteral("comments.htm");
    case 3: return QStringLiteral("available_forms.htm");
    case 4: return QStringLiteral("charts.htm");
    // Any index outside 0–4 gives no topic.
    default: return std::nullopt;
    }
}

void ShowHelpTopic(std::unique_ptr<HTMLHelp> &help, const std::optional<QString> &topic)
{
    HTMLHelp &object = prepare(help);
    if (topic)
        object.setHHTopicURL(*topic);
    object.HHDisplayContents(nullptr);
    object.HHDisplayTopicURL(nullptr);
}

void ShowHelpContents(std::unique_ptr<HTMLHelp> &help)
{
    prepare(help).HHDisplayContents(nullptr);
}

void ShowHelpIndex(std::unique_ptr<HTMLHelp> &help)
{
    prepare(help).HHDisplayIndex(nullptr);
}
