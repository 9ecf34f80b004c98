#pragma once

#include <QDate>
#include "ScopedOverride.h"

#include <functional>

// Today's date as the windows take it ("starting today"); tests fix it with a scope.
namespace Today {

QDate date();

// The clock's slot: empty for the real date.
std::function<QDate()> &source();
// Makes a source the clock for the life of the scope, then puts back the one before.
using Scope = ScopedOverride<std::function<QDate()>, &source>;

}
