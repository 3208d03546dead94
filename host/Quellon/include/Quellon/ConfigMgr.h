#pragma once

#include <string>

namespace quellon {

// The client's configuration. Process-wide; the values are plain data that
// the host sets at start-up (tests and the demo set them directly).
class CConfigMgr
{
public:
    // The client language: 0 English, 1 Simplified Chinese, 2 Russian.
    int languageId = 0;
    // The skin the client is drawn with (0 the dark default skin).
    int skinType = 0;
    std::string clientVersion = "1.0.0";

    static CConfigMgr* getInstance();

    CConfigMgr(const CConfigMgr&) = delete;
    CConfigMgr& operator=(const CConfigMgr&) = delete;

private:
    CConfigMgr() = default;
};

} // namespace quellon
