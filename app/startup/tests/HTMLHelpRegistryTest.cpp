/*
 * Checks how HTMLHelp registers, checks and unregisters help books in the registry store, where it
 * may open keys, and how it verifies the help and view libraries from version records in their
 * bytes. Each test gets a ScopedTestEnvironment and a RecordingMessageService, which captures
 * message boxes instead of showing them. Each step then asserts the prompts, style and title
 * shown, the properties HTMLHelp left behind, and what the store holds. The table-driven tests run
 * their steps in order against one HTMLHelp object, so each step's expected store builds on every
 * earlier step.
 */
#include "AppGlobals.h"
#include "DxoError.h"
#include "HTMLHelp.h"
#include "HelpFileRegistry.h"
#include "HelpLibraries.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The prompt expected for an absent file; %1 receives the full path that was looked for, not the
// name as given.
const QString MissingFileText = QStringLiteral(
    "The file %1 does not exist.\nPlease make sure the correct path and file name have been specified.");

// Creates the parent folders first so that nested paths such as books/Guide.chm can be written. An
// ASSERT inside a void helper returns only from the helper, so the calling test goes on after a
// failed open.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

// Keeps only the prompt of each recorded box, in order and with duplicates, so a whole step can be
// compared with a single EXPECT_EQ.
QStringList prompts(const RecordingMessageService &messages)
{
    QStringList texts;
    for (const auto &box : messages.boxes())
        texts.append(box.prompt);
    return texts;
}

// Every registration under the help key, as stored: value name to folder.
QMap<QString, QString> storedRegistrations()
{
    QMap<QString, QString> stored;
    RegistryKey software = RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE"));
    // With no Microsoft subkey under SOFTWARE this returns an empty map without reading the help
    // key.
    if (!software.SubKeys().Contains(QStringLiteral("Microsoft")))
        return stored;
    const ValueCollection values = RegistryComponent::shared().KeyFromPath(HelpFileRegistry::keyPath()).Values();
    // Each value name maps to its stored folder string. Because QMap orders by key, comparisons do
    // not depend on the order of registration.
    for (const QString &name : values.Names())
        stored.insert(name, values.Item(name).Value().toString());
    return stored;
}

// Members are built in declaration order (environment, then message recorder, then HTMLHelp) and
// destroyed in reverse, so help goes before the environment it used.
class HTMLHelpRegistryTest : public ::testing::Test {
protected:
    ScopedTestEnvironment env;
    RecordingMessageService messages;
    HTMLHelp help;

    QString inProgram(const QString &name) const { return QDir(env.programDir()).filePath(name); }
    // Ends with a slash, the form in which folders are expected to be stored; registering dxo.chm
    // stores exactly this string.
    QString programFolder() const { return env.programDir() + QLatin1Char('/'); }
};

TEST_F(HTMLHelpRegistryTest, RegisteringCheckingAndUnregisteringHelpBooks)
{
    writeFile(inProgram(QStringLiteral("dxo.chm")), "<helpbook/>");
    writeFile(inProgram(QStringLiteral("books/Guide.chm")), "<helpbook/>");
    // A registration left behind by a book that has gone.
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE")).SubKeys().Add(
        QStringLiteral("Microsoft\\Windows\\HTML Help"));
    // A stale value pointing at a folder that does not exist; later steps check that it still
    // reads back with exists false and can be removed.
    RegistryComponent::shared().KeyFromPath(HelpFileRegistry::keyPath()).Values().Add(
        QStringLiteral("gone.chm"), QStringLiteral("/no/such/folder/"));

    enum Action { Register, UnRegister, Check };
    struct Step {
        const char *what;
        Action action;
        QString file;
        QStringList messages;
        // HHRegFileName, HHRegFilePath and HHRegFileExists afterwards.
        QString name;
        QString folder;
        bool exists;
        // The complete expected store after the step, compared as a whole so that stray or lost
        // values also fail.
        QMap<QString, QString> stored;
    };
    const QString books = programFolder() + QStringLiteral("books/");
    const QMap<QString, QString> gone{{QStringLiteral("gone.chm"), QStringLiteral("/no/such/folder/")}};
    // Each expected store is copied from the one before and changed by one step. For example,
    // withGuide is withBoth minus dxo.chm after the unregister step, and onlyGuide then drops
    // gone.chm.
    QMap<QString, QString> withBook = gone;
    withBook.insert(QStringLiteral("dxo.chm"), programFolder());
    QMap<QString, QString> withBoth = withBook;
    withBoth.insert(QStringLiteral("Guide.chm"), books);
    QMap<QString, QString> withGuide = withBoth;
    withGuide.remove(QStringLiteral("dxo.chm"));
    QMap<QString, QString> onlyGuide = withGuide;
    onlyGuide.remove(QStringLiteral("gone.chm"));

    // Names match regardless of case (DXO.CHM, GONE.chm), and full paths are looked up by file
    // name alone. Registering a non-.chm name shows its message twice, while unregistering shows
    // it once. Empty names change nothing and show no message.
    const Step steps[] = {
        {"empty name: register", Register, QString(), {}, QString(), QString(), false, gone},
        {"empty name: unregister", UnRegister, QString(), {}, QString(), QString(), false, gone},
        {"empty name: check", Check, QString(), {}, QString(), QString(), false, gone},
        {"not registered yet", Check, QStringLiteral("dxo.chm"), {}, QString(), QString(), false, gone},
        {"a bare name is registered in the program folder", Register, QStringLiteral("dxo.chm"), {},
         QStringLiteral("dxo.chm"), programFolder(), true, withBook},
        {"already registered, in any case", Register, QStringLiteral("DXO.CHM"),
         {QStringLiteral("The file DXO.CHM is already registered.  "
                         "HHRegister will not be run as no action need be taken.")},
         QStringLiteral("dxo.chm"), programFolder(), true, withBook},
        {"a full path is looked up by its file name", Check, QStringLiteral("/elsewhere/dxo.chm"), {},
         QStringLiteral("dxo.chm"), programFolder(), true, withBook},
        {"a full path registers its own folder", Register, inProgram(QStringLiteral("books/Guide.chm")), {},
         QStringLiteral("Guide.chm"), books, true, withBoth},
        {"unregister", UnRegister, QStringLiteral("dxo.chm"), {}, QString(), QString(), false, withGuide},
        {"not registered", UnRegister, QStringLiteral("dxo.chm"),
         {QStringLiteral("The file dxo.chm is not registered.  "
                         "HHUnRegister will not be run as no action need be taken.")},
         QString(), QString(), false, withGuide},
        {"a registered book that has gone", Check, QStringLiteral("gone.chm"), {}, QStringLiteral("gone.chm"),
         QStringLiteral("/no/such/folder/"), false, withGuide},
        {"its registration can be taken away", UnRegister, QStringLiteral("GONE.chm"), {}, QString(), QString(),
         false, onlyGuide},
        {"a missing book is not registered", Register, QStringLiteral("missing.chm"),
         {MissingFileText.arg(inProgram(QStringLiteral("missing.chm")))}, QString(), QString(), false, onlyGuide},
        {"not a help book: register checks the name twice", Register, QStringLiteral("notes.htm"),
         {QStringLiteral("notes.htm is not a valid HTML Help file."),
          QStringLiteral("notes.htm is not a valid HTML Help file.")},
         QString(), QString(), false, onlyGuide},
        {"not a help book: unregister", UnRegister, QStringLiteral("notes.htm"),
         {QStringLiteral("notes.htm is not a valid HTML Help file.")}, QString(), QString(), false, onlyGuide},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared per step so each step sees only its own boxes.
        messages.clear();
        switch (step.action) {
        case Register: help.HHRegister(step.file); break;
        case UnRegister: help.HHUnRegister(step.file); break;
        // Every Check step expects false, even for a registered file; the outcome is read from the
        // three properties below instead.
        case Check: EXPECT_FALSE(help.HHCheckRegistry(step.file)); break;
        }
        EXPECT_EQ(prompts(messages), step.messages);
        for (const auto &box : messages.boxes()) {
            // Every box from these calls shares style 48 and the class title.
            EXPECT_EQ(box.style, 48);
            EXPECT_EQ(box.title, QStringLiteral("HTML Help Class"));
        }
        EXPECT_EQ(help.HHRegFileName(), step.name);
        EXPECT_EQ(help.HHRegFilePath(), step.folder);
        EXPECT_EQ(help.HHRegFileExists(), step.exists);
        // The store is compared after every step, including those that only check or fail.
        EXPECT_EQ(storedRegistrations(), step.stored);
    }
}

TEST_F(HTMLHelpRegistryTest, KeysOpenOnlyWhereTheStoreCanChangeThem)
{
    // An existing key opens.
    EXPECT_TRUE(help.GetKeyInfo(QStringLiteral("SOFTWARE")));
    // A key that does not exist yet fails to open until it is added below.
    EXPECT_FALSE(help.GetKeyInfo(QStringLiteral("SOFTWARE\\QEL\\DXO")));
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE")).SubKeys().Add(
        QStringLiteral("QEL\\DXO"));
    // The lowercase path finds the key added with mixed case.
    EXPECT_TRUE(help.GetKeyInfo(QStringLiteral("software\\qel\\dxo"), true));

    // A settings folder that cannot be made: the keys still read, but none can be changed,
    // and a registration fails with the store's error code.
    writeFile(QDir(env.settingsDir()).filePath(QStringLiteral("blocked")), "a file, not a folder");
    // The settings folder is redirected beneath a plain file, so it can never be created.
    qputenv("DXO_SETTINGS_DIR", QFile::encodeName(QDir(env.settingsDir()).filePath(QStringLiteral("blocked/settings"))));
    // Even the existing SOFTWARE key now fails to open.
    EXPECT_FALSE(help.GetKeyInfo(QStringLiteral("SOFTWARE")));

    writeFile(inProgram(QStringLiteral("dxo.chm")), "<helpbook/>");
    // The book exists, so the attempt reaches the store and fails there.
    help.HHRegister(QStringLiteral("dxo.chm"));
    ASSERT_EQ(messages.boxes().size(), 1);
    // This failure shows the error number as its only text, with style 0 and the title DXO, unlike
    // the class's own messages.
    EXPECT_EQ(messages.boxes()[0].prompt, QString::number(ErrorNumber::SettingsError));
    EXPECT_EQ(messages.boxes()[0].style, 0);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    // Nothing is left recorded from the failed registration.
    EXPECT_FALSE(help.HHRegFileExists());
    EXPECT_EQ(help.HHRegFileName(), QString());
}

// A library file standing in for a built one: some bytes around the version record, or none.
QByteArray libraryBytes(const std::optional<QString> &version)
{
    // Header bytes first. The two records from the loop below are decoys that a version reader
    // must skip: one belongs to another program, and the other is a bare marker with no version
    // after it.
    QByteArray bytes("\x7f" "ELF\x02\x01\x01", 7);
    // Another program's record, and the bare marker as a reader of records holds it.
    for (const char *text : {"@(#)other 1.0", "@(#)DXO version "})
        bytes += QByteArray(100, '\0') + text + QByteArray(1, '\0');
    // The real record is appended only when a version is given; an empty optional yields a library
    // with no version at all.
    if (version)
        bytes += "@(#)DXO version " + version->toLatin1() + '\0';
    // Filler after the record, so the record is neither at the start nor at the end of the file.
    return bytes + QByteArray(300, '\x90');
}

TEST_F(HTMLHelpRegistryTest, TheHelpAndViewLibrariesAndTheirVersions)
{
    const QString current = AppGlobals::ProgramVersion;
    const QString HelpMissing =
        QStringLiteral("Hhctrl.ocx is not in its registered location.  Please reinstall HTML Help.");
    const QString ViewMissing =
        QStringLiteral("Shdocvw.dll is not in its registered location.  Please reinstall Internet Explorer.");
    // A library that is missing (nothing), has no version record (empty) or has one.
    struct Case {
        const char *what;
        std::optional<std::optional<QString>> helpLibrary;
        std::optional<std::optional<QString>> viewLibrary;
        // Passed to HHVerifyMinConfig. The cases accept help codes from 16 to 23 and browser codes
        // from 256 to 269, and reject the values just outside.
        int helpCode;
        int browserCode;
        bool result;
        QString message;
        QString helpVersion;
        QString viewVersion;
    };
    const std::optional<QString> noRecord;
    // Versions are compared as numbers, so 10.0 counts as newer than the current version and
    // 1.99.99 as older. When both libraries are missing, only the help message is expected.
    const Case cases[] = {
        {"both as new as the program", current, current, 16, 256, true, QString(), current, current},
        {"the last codes", current, current, 23, 269, true, QString(), current, current},
        {"help code too low", current, current, 15, 256, false, QString(), current, current},
        {"help code too high", current, current, 24, 256, false, QString(), current, current},
        {"browser code too low", current, current, 16, 255, false, QString(), current, current},
        {"browser code too high", current, current, 16, 270, false, QString(), current, current},
        {"newer libraries, compared as numbers", QStringLiteral("10.0"), QStringLiteral("10.0.1"), 16, 256, true,
         QString(), QStringLiteral("10.0"), QStringLiteral("10.0.1")},
        {"an older help library", QStringLiteral("1.99.99"), current, 16, 256, false, QString(),
         QStringLiteral("1.99.99"), current},
        {"an older view library", current, QStringLiteral("1.99.99"), 16, 256, false, QString(), current,
         QStringLiteral("1.99.99")},
        {"a help library without a version", noRecord, current, 16, 256, false, QString(), QString(), current},
        {"the view library is missing", current, std::nullopt, 16, 256, false, ViewMissing, current, QString()},
        {"both are missing", std::nullopt, std::nullopt, 16, 256, false, HelpMissing, QString(), QString()},
    };
    const QString helpPath = inProgram(HelpLibraries::helpLibraryFileName());
    const QString viewPath = inProgram(HelpLibraries::viewLibraryFileName());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are removed so that each case starts with only the libraries it writes.
        QFile::remove(helpPath);
        QFile::remove(viewPath);
        if (c.helpLibrary)
            writeFile(helpPath, libraryBytes(*c.helpLibrary));
        if (c.viewLibrary)
            writeFile(viewPath, libraryBytes(*c.viewLibrary));
        messages.clear();
        EXPECT_EQ(help.HHVerifyMinConfig(c.helpCode, c.browserCode), c.result);
        // At most one prompt is expected from the verification call.
        const QStringList expected = c.message.isEmpty() ? QStringList() : QStringList{c.message};
        EXPECT_EQ(prompts(messages), expected);
        for (const auto &box : messages.boxes()) {
            EXPECT_EQ(box.style, 16);
            EXPECT_EQ(box.title, QStringLiteral("HTML Help Class"));
        }
        // HHInstalled follows only the presence of the help library, whatever its version.
        EXPECT_EQ(help.HHInstalled(), c.helpLibrary.has_value());

        messages.clear();
        EXPECT_EQ(help.HHVersion(), c.helpVersion);
        EXPECT_EQ(help.IEVersion(), c.viewVersion);
        // HHVersion and IEVersion each check again, so a missing-library prompt appears once per
        // property.
        EXPECT_EQ(prompts(messages), expected + expected); // each property checks again
    }
}

TEST(ShippedHelpLibraries, CarryTheProgramsVersionAndServeIt)
{
    ScopedTestEnvironment env;
    // Points the program folder at the build output, so the test reads the libraries the build
    // produced.
    qputenv("DXO_HOME", QFile::encodeName(ScopedTestEnvironment::builtProgramDir()));
    RecordingMessageService messages;
    HTMLHelp help;
    EXPECT_EQ(HelpLibraries::programVersion(), AppGlobals::ProgramVersion);
    // Each shipped library must carry a record equal to the program version, which is what makes
    // verification with the lowest codes pass without any message.
    EXPECT_EQ(HelpLibraries::versionOf(HelpLibraries::helpLibraryPath()), AppGlobals::ProgramVersion);
    EXPECT_EQ(HelpLibraries::versionOf(HelpLibraries::viewLibraryPath()), AppGlobals::ProgramVersion);
    EXPECT_TRUE(help.HHInstalled());
    EXPECT_TRUE(help.HHVerifyMinConfig(16, 256));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
