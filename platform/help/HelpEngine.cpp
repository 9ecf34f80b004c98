#include "HelpEngine.h"

#include "HelpWindowEngine.h"

namespace {
HelpEngine *&installed()
{
    static HelpEngine *engine = nullptr;
    return engine;
}
}

HelpEngine &HelpEngine::current()
{
    HelpEngine *engine = installed();
    return engine ? *engine : HelpWindowEngine::instance();
}

void HelpEngine::install(HelpEngine *engine)
{
    installed() = engine;
}
