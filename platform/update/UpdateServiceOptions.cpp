#include "UpdateServiceOptions.h"

#include "DxoError.h"
#include "RegistryComponent.h"

UpdateServiceOptions UpdateServiceOptions::fromSettings()
{
    UpdateServiceOptions options;
    try {
        const ValueCollection values = RegistryComponent::shared().KeyFromPath(options.settingsKeyPath).Values();
        if (values.Contains(sourceValueName()))
            options.sourceAddress = values.Item(sourceValueName()).Value().toString();
    } catch (const DxoError &) {
        // No settings to read: the default source.
    }
    return options;
}
