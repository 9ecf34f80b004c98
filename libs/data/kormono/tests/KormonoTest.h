#pragma once

#include "RecordingMessageService.h"
#include "TestErrors.h"
#include "ScopedTestEnvironment.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class Recordset;

// A program folder of its own with the deployment settings and a small drug database made
// from the schema and the rows of KormonoTest.cpp; database error boxes are recorded.
//
// Drug 1 "Carprofen" has rows in every topic, in every animal size and type, stored out of
// display order; drug 2 "O'Neil's Elixir" has none; drug 40000 is out of the 16-bit range.
class KormonoTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs more SQL on the test's drug database.
    void runOnDatabase(const QString &sql) const;

    ScopedTestEnvironment env;
    RecordingMessageService boxes;
};

// A caller token for drug ID n.
QString tokenFor(qint16 n);

// Every row from the current one to the end, each as its fields' texts joined with "|"
// (Null as the empty text).
QStringList rowsOf(Recordset &rs, const QStringList &fields);

// The number of the error the action raises, 0 when it raises none.
