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

HelpEngine::Scope::Scope(HelpEngine *engine)
    : m_override(installed(), engine)
{
}
