#pragma once

#include <QString>

class QWidget;

// The help launcher: properties naming the help book, the window type, the topic and the
// texts of a lookup; each display method checks the help book and sends one command to the
// help engine (HelpEngine). Every window with help buttons keeps one for its own use.
//
// The help book is the file the launcher checks for ("dxo.chm"), a manifest of our HTML help
// pages; the engine shows it in the help window.
//
// Registration and the installation checks answer about this program's own pieces:
// - HHRegister, HHUnRegister, HHCheckRegistry (HHRegFileName, HHRegFilePath, HHRegFileExists):
//   help books are registered in the settings store (HelpFileRegistry), under
//   "\HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\HTML Help", a text value per file name
//   holding its folder with a trailing "/";
// - GetKeyInfo: a key of the settings store's HKEY_LOCAL_MACHINE that exists and whose hive
//   file the store can write;
// - HHInstalled: the help library (the help engine and its window) is in the program folder;
// - HHVersion, IEVersion: the versions the build wrote into the help library and into the
//   page-view library (the HTML view every page of the program is shown in), both in the
//   program folder (HelpLibraries);
// - HHVerifyMinConfig: both libraries are in the program folder and serve this program, that
//   is, each is at least as new as the program, compared as numbers. Every help code from 16
//   to 23 and browser code from 256 to 269 asks for that; any other code is refused. A missing
//   library gets the message callers know ("Hhctrl.ocx is not in its registered location.
//   Please reinstall HTML Help.", and "Shdocvw.dll ..." for the page-view library).
class HTMLHelp {
public:
    // The display methods take the owner window; it owns the help window only when
    // HHShowOnTop is true. Failures of the engine are ignored.
    void HHDisplayTopicURL(QWidget *owner = nullptr);
    void HHDisplayTopicID(QWidget *owner = nullptr);
    void HHDisplaySearch(QWidget *owner = nullptr);
    void HHDisplayKeyword(QWidget *owner = nullptr);
    void HHDisplayIndex(QWidget *owner = nullptr);
    void HHDisplayContents(QWidget *owner = nullptr);
    void HHDisplayALink(QWidget *owner = nullptr);
    // Closes every help window.
    void HHClose();
    // 1: the program folder's Library.chm, 2: "Library.txt", anything else: "".
    QString HHSetHelpFile(int kind) const;
    // A text popup at the mouse position, of the kind HHPopupType says; resets the popup's
    // colours and font afterwards.
    void HHDisplayPopup(QWidget *owner = nullptr);
    // Puts the program into "What's This?" mode.
    void HHInvokeWhatsThisHelp(QWidget *window = nullptr);

    // Registers the help book `file` (a bare name lives in the program folder): a message when
    // it is registered already; nothing for an empty name.
    void HHRegister(const QString &file);
    // Takes the registration of `file` away: a message when it is not registered.
    void HHUnRegister(const QString &file);
    // Looks the registration of `file` up into HHRegFileName, HHRegFilePath and HHRegFileExists
    // (found: the name, its folder and whether the book is there; not found: empty, empty,
    // false). Nothing for an empty name. Its result is always false: read the properties.
    bool HHCheckRegistry(const QString &file);
    // Finds the help library and the page-view library in the program folder, keeps their
    // versions for HHVersion and IEVersion, and says whether both serve this program under the
    // codes given (any other code: false). A missing library: its message, and false.
    bool HHVerifyMinConfig(int helpCode, int browserCode);
    // True when `keyPath` names a key under HKEY_LOCAL_MACHINE of the settings store that
    // exists and may be changed (its hive file can be written). `flag` has no effect.
    bool GetKeyInfo(const QString &keyPath, bool flag = false) const;

    QString HHWindow() const { return m_window; }
    void setHHWindow(const QString &value) { m_window = value; }
    QString HHTopicURL() const { return m_topicUrl; }
    void setHHTopicURL(const QString &value) { m_topicUrl = value; }
    qint32 HHTopicID() const { return m_topicId; }
    void setHHTopicID(qint32 value) { m_topicId = value; }
    QString HHMsgTitle() const { return m_msgTitle; }
    void setHHMsgTitle(const QString &value) { m_msgTitle = value; }
    QString HHMsgText() const { return m_msgText; }
    void setHHMsgText(const QString &value) { m_msgText = value; }
    QString HHKeyword() const { return m_keyword; }
    void setHHKeyword(const QString &value) { m_keyword = value; }
    QString HHDefaultURL() const { return m_defaultUrl; }
    void setHHDefaultURL(const QString &value) { m_defaultUrl = value; }
    QString HHALink() const { return m_aLink; }
    void setHHALink(const QString &value) { m_aLink = value; }
    // A name without a folder is completed with the program folder by the existence check,
    // which writes the completed path back.
    QString CHMFile() const { return m_chmFile; }
    void setCHMFile(const QString &value) { m_chmFile = value; }
    bool HHShowOnTop() const { return m_showOnTop; }
    void setHHShowOnTop(bool value) { m_showOnTop = value; }

    void setHHPopupFile(const QString &value) { m_popupFile = value; }
    void setHHPopupID(qint32 value) { m_popupId = value; }
    void setHHPopupText(const QString &value) { m_popupText = value; }
    // 1 text from HHPopupFile inside the help book, 2 a string resource, 4 HHPopupText.
    void setHHPopupType(qint32 value) { m_popupType = value; }
    // Colours as 0x00BBGGRR.
    void setHHPopupTextColor(quint32 value) { m_popupTextColor = value; }
    void setHHPopupBackColor(quint32 value) { m_popupBackColor = value; }
    void setHHPopupCustomTextColor(quint32 value) { m_customTextColor = value; }
    void setHHPopupCustomBackColor(quint32 value) { m_customBackColor = value; }
    bool HHPopupCustomColors() const { return m_customColors; }
    void setHHPopupCustomColors(bool value) { m_customColors = value; }
    void setHHPopupTextFont(const QString &value) { m_fontFace = value; }
    void setHHPopupTextSize(const QString &value) { m_fontSize = value; }
    void setHHPopupTextBold(bool value) { m_bold = value; }
    void setHHPopupTextItalic(bool value) { m_italic = value; }
    void setHHPopupTextUnderline(bool value) { m_underline = value; }

    QString HHRegFileName() const { return m_regFileName; }
    QString HHRegFilePath() const { return m_regFilePath; }
    bool HHRegFileExists() const { return m_regFileExists; }

    // Whether the help library is in the program folder.
    bool HHInstalled() const;
    // The versions of the help library and of the page-view library: each runs
    // HHVerifyMinConfig(16, 256) first; empty for a library that is missing or has none.
    QString HHVersion();
    QString IEVersion();

    static inline const QString MessageTitle = QStringLiteral("HTML Help Class");

private:
    bool CheckHelpFile(const QString &file) const;
    bool CheckPopupFile(const QString &file) const;
    bool CheckFileExists(QString &file) const;
    // The checked help book with its window type, or empty when a check failed.
    QString checkedBook(bool withWindow);
    QWidget *ownerFor(QWidget *owner) const;
    void resetPopupStyle();
    // HHCheckRegistry's work; true when a registration was found.
    bool lookUpRegistration(const QString &file);

    QString m_window;
    QString m_topicUrl;
    qint32 m_topicId = 0;
    QString m_msgTitle;
    QString m_msgText;
    QString m_keyword;
    QString m_defaultUrl;
    QString m_aLink;
    QString m_chmFile;
    bool m_showOnTop = false;

    QString m_popupFile;
    qint32 m_popupId = 0;
    QString m_popupText;
    qint32 m_popupType = 0;
    quint32 m_popupTextColor = 0;
    quint32 m_popupBackColor = 0;
    quint32 m_customTextColor = 0;
    quint32 m_customBackColor = 0;
    bool m_customColors = false;
    QString m_fontFace;
    QString m_fontSize;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;

    QString m_regFileName;
    QString m_regFilePath;
    bool m_regFileExists = false;
    QString m_helpVersion;
    QString m_viewVersion;
};
