#pragma once

#include <QString>

// Which client information a sheet carries: the size ("Large", "Small" or "Both") and the
// animal type ("" for every type of the size or sizes), as the option dialog answers or a
// caller of the print library passes them.
struct ClientInfoChoice {
    // How the rows are selected: by a type, or by size alone. The pages differ between the two.
    enum class Query { ByType, BySize };

    QString size;
    QString type;

    Query query() const { return type.isEmpty() ? Query::BySize : Query::ByType; }
    // The stored size a type is asked for with: "Small Animal", "Large Animal".
    QString animalSize() const { return size + QStringLiteral(" Animal"); }
};
