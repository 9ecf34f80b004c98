#pragma once

#include <QString>

// Makes text safe inside an SQL literal '...': drops the spaces around it (spaces only;
// tabs and line breaks of a note are kept) and doubles every apostrophe.
QString SQLTidy(const QString &DirtySQL);

// SQLTidy, then every double quote becomes "&quot;".
QString SQLTidyH(const QString &DirtySQL);
