#include "Quellon/ConfigMgr.h"

namespace quellon {

CConfigMgr* CConfigMgr::getInstance()
{
    // Never destroyed, like the device registry.
    static CConfigMgr* const config = new CConfigMgr;
    return config;
}

} // namespace quellon
