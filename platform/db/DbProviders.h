#pragma once

#include "DbProvider.h"

#include <QString>

#include <memory>

// The providers a connection can name, by their Provider text (letter case ignored).
// The Jet provider is always there; a further provider registers itself once, before its
// first connection (for example from its library's start-up).
namespace DbProviders {

void add(const QString &name, std::shared_ptr<const DbProvider> provider);
// The provider, or the provider-not-found error.
std::shared_ptr<const DbProvider> find(const QString &name);

}
