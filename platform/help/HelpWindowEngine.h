#pragma once

#include "HelpEngine.h"

#include <QMap>
#include <QPointer>
#include <QString>

class HelpWindow;

// The help engine of the program: one help window per help book and window type, made at
// the first request and raised again by every later one.
class HelpWindowEngine : public HelpEngine {
public:
    static HelpWindowEngine &instance();

    void HtmlHelp(QWidget *owner, const QString &file, const HelpRequest &request) override;

    // The window of that book and window type, if one is open.
    HelpWindow *window(const QString &book, const QString &windowType) const;
    void closeAll();

    // The text of popup `id` in a popup source of the book: the lines after ".topic <id>".
    static QString popupTopicText(const QString &sourceFile, int id);

private:
    HelpWindow *windowFor(QWidget *owner, const QString &book, const QString &windowType);
    void lookUp(QWidget *owner, const QString &book, const QString &windowType, const HelpRequest &request);
    void showPopup(const QString &book, const HelpRequest &request);

    QMap<QString, QPointer<HelpWindow>> m_windows;
};
