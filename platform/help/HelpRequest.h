#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

// The commands of the help engine, numbered as the help launcher sends them.
namespace HelpCommand {
constexpr int DisplayTopic = 0;
constexpr int DisplayToc = 1;
constexpr int DisplayIndex = 2;
constexpr int DisplaySearch = 3;
constexpr int KeywordLookup = 13;
constexpr int DisplayTextPopup = 14;
constexpr int HelpContext = 15;
constexpr int CloseAll = 18;
constexpr int ALinkLookup = 19;
}

// One call of the help engine: the command and what it carries.
struct HelpRequest {
    int command = HelpCommand::DisplayTopic;
    // DisplayTopic: the page inside the help book; empty shows the window's home page.
    QString topic;
    // HelpContext: the topic number; DisplayTextPopup: the popup's topic number.
    int topicId = 0;
    // DisplaySearch: the query.
    QString query;
    // KeywordLookup and ALinkLookup: the names looked up (separated by ";"), the page shown
    // when none is found, else the message shown then; and the window to show it in.
    QString keywords;
    QString defaultUrl;
    QString messageText;
    QString messageTitle;
    QString lookupWindow;
    // DisplayTextPopup: the text, or the source file inside the help book and topicId.
    QString popupText;
    QString popupSource;
    QPoint popupPosition;
    QColor popupTextColor;
    QColor popupBackColor;
    QString popupFont; // "Arial, 10, ascii, Bold "

    bool operator==(const HelpRequest &) const = default;
};
