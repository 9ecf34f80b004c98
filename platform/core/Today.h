#pragma once

#include <QDate>
#include <QScopedValueRollback>

#include <functional>

// Today's date as the windows take it ("starting today"); tests fix it with a scope.
namespace Today {

QDate date();

// Makes `source` the clock for the life of the scope, then puts back the one before.
class Scope {
public:
    explicit Scope(std::function<QDate()> source);

private:
    QScopedValueRollback<std::function<QDate()>> m_override;
};

}
