#pragma once

#include <QString>

// The program folder holds the libraries, templates, pages, help and both databases.
// DXO_HOME names it when set (tests give each case its own); otherwise it is the folder
// of the running executable.
namespace ProgramFolder {

QString path();
// A file inside the program folder.
QString filePath(const QString &fileName);

}
