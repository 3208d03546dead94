#include "Abilex/MacCompanyHelper.h"

#include <map>

namespace Abilex {

namespace {

// The vendors this host knows; the simulated devices' terminals use them.
const std::map<std::string, std::string>& vendorTable()
{
    static const std::map<std::string, std::string> table = {
        {"5c3e06", "Vexlan Networks"},   {"5c3e07", "Vexlan Networks"}, {"5c3e08", "Vexlan Networks"},
        {"5c3e09", "Vexlan Networks"},   {"a4b1c2", "Orvane Mobile"},   {"b82ae1", "Quillet Devices"},
        {"c0ffe1", "Taramid Computing"}, {"d4e5f6", "Nemrick Audio"},   {"e8a9b0", "Halvor Printers"},
    };
    return table;
}

} // namespace

std::string CMacCompanyHelper::getCompanyNameByMAc(const std::string& key) const
{
    const auto& table = vendorTable();
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

} // namespace Abilex
