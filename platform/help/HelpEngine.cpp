/*
 * Holds the installed help engine override and falls back to the help window engine when none is
 * installed.
 */
#include "HelpEngine.h"

#include "HelpWindowEngine.h"

HelpEngine *&HelpEngine::installed()
{
    static HelpEngine *engine = nullptr;
    return engine;
}

HelpEngine &HelpEngine::current()
{
    HelpEngine *engine = installed();
    return engine ? *engine : HelpWindowEngine::instance();
}
