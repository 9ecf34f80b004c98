#pragma once

#include "HTMLHelp.h"

#include <QString>

#include <memory>
#include <optional>

// The help of the help buttons: the help book "dxo.chm" of the program folder in its window
// "Main", at the button's topic. `help` is the window's own help object, made here at its
// first use; the window keeps it while it lives.
namespace HelpTopics {
inline const QString HelpFile = QStringLiteral("dxo.chm");
inline const QString Window = QStringLiteral("Main");

inline const QString PrescribeToPatient = QStringLiteral("prescribe_to_patient.htm");
inline const QString InteractionMatrix = QStringLiteral("interaction_matrix.htm");
inline const QString DosageCalculator = QStringLiteral("dosage_calculator.htm");

// The topic of the main window's tab help button `index` (cmdTabHelp_0 … _4); none for others.
std::optional<QString> forTabHelpButton(int index);
}

// Contents first, then the topic. Without a topic the help object keeps the one it last had.
void ShowHelpTopic(std::unique_ptr<HTMLHelp> &help, const std::optional<QString> &topic);
// The Help menu's "Contents" and "Index" over the same help object.
void ShowHelpContents(std::unique_ptr<HTMLHelp> &help);
void ShowHelpIndex(std::unique_ptr<HTMLHelp> &help);
