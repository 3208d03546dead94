#include "Quellon/ConfigMgr.h"

namespace quellon {

CConfigMgr* CConfigMgr::getInstance()
{
    static CConfigMgr config;
    return &config;
}

} // namespace quellon
