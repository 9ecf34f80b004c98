/*
 * Wraps the checker's result lines, as it reports them, into the results of a check.
 */
#include "InteractionResults.h"

#include "IInterax.h"

InteractionResults InteractionResults::of(const IInterax &checker)
{
    return {checker.ResultLines()};
}
