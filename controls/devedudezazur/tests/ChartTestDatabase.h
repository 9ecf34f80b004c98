#pragma once

#include "KorbaseTestEnvironment.h"
#include "RecordingMessageService.h"

#include <QString>

#include <gtest/gtest.h>

// Chart tables for the tests, on the drug database's schema:
//   Dogs    45 rows "Dog 1" .. "Dog 45"; Alpha = row % 3, Beta = (row + 1) % 4
//   Cats    12 rows "Cat 1" .. "Cat 12"; Gamma = 2
//   Horses   3 rows "Horse 1" .. "Horse 3"; Delta = 0
//   Sheep   Ticks, Fleas, a row without a name, Mites (stored in this order); Ivermectin 2, 0, 1, 3
//   Swine   its name column spelt PARASITE between two drugs: Mange, Lice
//   Cattle  no rows; drugs Levamisole, Albendazole
//   Poultry no table at all
inline const char *const ChartRows = R"sql(
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN Alpha INTEGER;
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN Beta INTEGER;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 45)
INSERT INTO Dogs_Parasite_Chart (Parasite, Alpha, Beta) SELECT 'Dog ' || i, i % 3, (i + 1) % 4 FROM n;

ALTER TABLE Cats_Parasite_Chart ADD COLUMN Gamma INTEGER;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO Cats_Parasite_Chart (Parasite, Gamma) SELECT 'Cat ' || i, 2 FROM n;

ALTER TABLE Horses_Parasite_Chart ADD COLUMN Delta INTEGER;
INSERT INTO Horses_Parasite_Chart (Parasite, Delta) VALUES ('Horse 1', 0), ('Horse 2', 0), ('Horse 3', 0);

ALTER TABLE Sheep_Parasite_Chart ADD COLUMN Ivermectin INTEGER;
INSERT INTO Sheep_Parasite_Chart (Parasite, Ivermectin) VALUES ('Ticks', 2), ('Fleas', 0), (NULL, 1), ('Mites', 3);

DROP TABLE Swine_Parasite_Chart;
CREATE TABLE Swine_Parasite_Chart ("Drug A" INTEGER, PARASITE TEXT COLLATE NOCASE, "Drug B" INTEGER);
INSERT INTO Swine_Parasite_Chart VALUES (2, 'Mange', 0), (0, 'Lice', 2);

ALTER TABLE Cattle_Parasite_Chart ADD COLUMN Levamisole INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN Albendazole INTEGER;

DROP TABLE Poultry_Parasite_Chart;
CREATE TABLE x (y INTEGER);
)sql";

// A program folder of its own with those tables, and a recorder of the message boxes.
class ChartDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(ChartRows));
    }

    QString drugDatabase() const { return env.programFile(QStringLiteral("QEL.mde")); }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
};
