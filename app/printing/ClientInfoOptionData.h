#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the client-information option dialog reads through the data libraries: the animal types
// of its two lists and the size and type of the prescription writer's patient. Each call
// creates its query object and releases it; errors of the data layer reach the caller.
namespace ClientInfoOptionData {

inline const QString LargeAnimal = QStringLiteral("Large Animal");
inline const QString SmallAnimal = QStringLiteral("Small Animal");

struct AnimalTypes {
    QStringList largeTypes;
    QStringList smallTypes;
};

// The types of animalTypes by descending Sequencer, split by their size; a type whose size is
// neither exact text is left out. "General" is a type like any other here.
AnimalTypes animalTypes();

struct PatientKind {
    QString size;
    QString type;
};

// The Patient_Size and Patient_Type of one patient, or nothing when there is no such patient.
std::optional<PatientKind> patientKind(qint32 patientId);

}
