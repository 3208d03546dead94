#pragma once

#include <cstddef>
#include <string>

namespace Abilex {

// The vendor lookup of MAC addresses: a vendor key (the first six hex
// digits of a MAC, lower case, no separators, such as "a4b1c2") to the
// vendor's name. The table is built once per process on first use; a
// lookup takes constant time. Cheap to build; safe to use from several
// threads.
class CMacCompanyHelper
{
public:
    CMacCompanyHelper() = default;

    // The vendor's name, or an empty text when the key is unknown. Keys are
    // compared exactly: "A4B1C2" or "a4:b1:" find nothing.
    std::string getCompanyNameByMAc(const std::string& key) const;

    // How many prefixes the table knows.
    static std::size_t vendorCount();
};

} // namespace Abilex
