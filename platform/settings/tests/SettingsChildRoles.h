#pragma once

#include <QString>

// The roles that child processes of this test program play (each a disabled test case that
// does nothing unless its settings are given), and the environment that tells them what to do.
namespace SettingsChildRole {

// Writes values "<prefix><n>" into the user key \SOFTWARE\QEL\DXO, which must exist, and
// reports each finished write as "wrote <name>".
inline const QString Writer = QStringLiteral("SettingsChild.DISABLED_WritesValues");
inline const char *const WriterPrefix = "DXO_TEST_CHILD_PREFIX";
inline const char *const WriterCount = "DXO_TEST_CHILD_COUNT"; // "0": until killed

// Takes a settings file lock, reports "held", keeps it for a while, then creates a mark file
// and lets go.
inline const QString Holder = QStringLiteral("SettingsChild.DISABLED_HoldsTheLock");
inline const char *const HolderLock = "DXO_TEST_CHILD_LOCK";
inline const char *const HolderMilliseconds = "DXO_TEST_CHILD_HOLD_MS"; // "0": until killed
inline const char *const HolderReleasedMark = "DXO_TEST_CHILD_RELEASED";

// As an ordinary user (it gives up root first), tries to add a key to the user hive of its
// settings folder and answers "answer: refused: <description>" or "answer: written", or
// "answer: no ordinary user: <why>" when it cannot become one or cannot reach its folder as one.
inline const QString Unprivileged = QStringLiteral("SettingsChild.DISABLED_TriesAnUnwritableStore");
inline const char *const UnprivilegedOn = "DXO_TEST_CHILD_UNPRIVILEGED";
inline const QString Answer = QStringLiteral("answer: ");
inline const QString NoOrdinaryUser = QStringLiteral("no ordinary user: ");

}
