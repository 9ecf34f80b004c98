#pragma once

#include "RecordingMessageService.h"
#include "TestErrors.h"
#include "ScopedTestEnvironment.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

// A program folder of its own with the deployment settings and a drug database made from
// the schema; each test adds the rows it needs. Database error boxes are recorded.
class KoriaxTest : public ::testing::Test {
protected:
    void SetUp() override;

    void runOnDatabase(const QString &sql) const;
    QString databasePath() const;

    ScopedTestEnvironment env;
    RecordingMessageService boxes;
};

// The number of the error the action raises, 0 when it raises none.
