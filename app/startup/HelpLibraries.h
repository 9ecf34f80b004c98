#pragma once

#include <QString>

// The libraries the help depends on, in the program folder: the help library (the help
// engine and its window) and the page-view library (the HTML view every page of the program
// is shown in). They stand where a Windows help launcher looked for the help engine and the
// browser.
//
// Each library carries its version as a "what" string, "@(#)DXO version " followed by the
// version, written into it by the build; it is read from the file without loading it.
namespace HelpLibraries {

QString helpLibraryFileName();
QString viewLibraryFileName();
QString helpLibraryPath();
QString viewLibraryPath();

// The version the file carries ("2.9.5"), or an empty text for a file without one (or none).
QString versionOf(const QString &filePath);

// The version this program was built as: the least version of a library that serves it.
QString programVersion();
// True when `version` is a version at least `minimum`, compared part by part as numbers
// ("2.10.0" is newer than "2.9.5").
bool isAtLeast(const QString &version, const QString &minimum);

}
