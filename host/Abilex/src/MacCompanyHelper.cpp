/*
 * Looks up a vendor name by a prefix of six lower-case hex digits. The names sit in a static array
 * of text pairs, which the first use turns into a hash map keyed by the prefix as a number; later
 * calls share that map. keyNumber converts both the array's keys and the caller's key, so the two
 * sides agree on what a valid key is. The map is read-only once built and holds pointers to static
 * text, while callers get std::string copies.
 */
#include "Abilex/MacCompanyHelper.h"

#include <cstdint>
#include <unordered_map>

namespace Abilex {

namespace {

// One row of the vendor list. Both members point at string literals, which live as long as the
// program, so a row owns nothing and the map can keep the name pointer without copying the text.
struct Entry
{
    // Must be six lower-case hex digits without separators; vendorTable leaves out a row whose key
    // keyNumber refuses.
    const char* key;
    // Becomes the map's value and must not be null, because the lookup builds a std::string from
    // it.
    const char* name;
};

// The key as its 24-bit number; false unless it is exactly six lower-case
// hex digits.
bool keyNumber(const char* key, std::size_t size, std::uint32_t& number)
{
    // The size is checked before any character is read, so the text may have any length and need
    // not end in a zero. A key with colons such as 00:80:3c has eight characters and stops here.
    if (size != 6)
        return false;
    // Set after the length test, so a wrong length leaves the caller's number as it was, while a
    // bad digit later leaves the part read so far. The number means something only when true is
    // returned.
    number = 0;
    // Reads from the left, so the first digit ends up in the top four of the 24 bits. For 00803c
    // the number goes 0, 0, 8, 0x80, 0x803, 0x803c, which is 32828.
    for (std::size_t i = 0; i < size; ++i) {
        const char c = key[i];
        std::uint32_t digit = 0;
        // The character ranges are compared directly, so the locale plays no part. Capital A to F
        // falls through to the last branch and rejects the whole key; a caller with upper-case
        // text has to lower it first. The letter c gives 2 + 10 = 12.
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            return false;
        // digit is below 16, so it fits in the four bits the shift has freed and the or acts as an
        // addition. Six rounds use 24 bits and cannot overflow the 32-bit number.
        number = (number << 4) | digit;
    }
    // Each digit keeps its own four bits, so two different accepted keys never give the same
    // number.
    return true;
}

// The vendors this host knows (invented names); the simulated devices'
// terminals use some of them.
const std::unordered_map<std::uint32_t, const char*>& vendorTable()
{
    // clang-format off
    static const Entry kVendors[] = {
        {"004f62", "Ostravel Labs"},
        {"00803c", "Vexlan Networks"},
        {"041a81", "Yarrowfield Systems"},
        {"041e59", "Quenmar Electronics"},
        {"04306f", "Kaldmere Devices"},
        {"0466c2", "Jessivar Toys"},
        {"047454", "Lindqvarn Lighting"},
        {"0478ba", "Dravenna Mobile"},
        {"047fe0", "Prendavik Routers"},
        {"04f944", "Prendavik Routers"},
        {"082565", "Glimmerdale Audio"},
        {"084e84", "Tavrinne Mobile"},
        {"0852bd", "Umbrin Technologies"},
        {"08944a", "Orvane Mobile"},
        {"08e1e2", "Pellidor Wireless"},
        {"0c1787", "Brolvik Systems"},
        {"0c96a9", "Vorsinder Automotive"},
        {"0cb563", "Gostavian Security"},
        {"0cc1cd", "Kornblatt Audio"},
        {"103ce5", "Nemrick Audio"},
        {"10b927", "Ollendrake Labs"},
        {"10fd1f", "Orvane Mobile"},
        {"143679", "Quenmar Electronics"},
        {"149d08", "Wendrick Appliances"},
        {"14a70f", "Dunmorrow Sensors"},
        {"14ab23", "Vexlan Networks"},
        {"14ee9d", "Oskarine Vehicles"},
        {"18088b", "Kornblatt Audio"},
        {"184c6c", "Hollimar Watches"},
        {"186b25", "Hollimar Watches"},
        {"187634", "Dravenna Mobile"},
        {"18dad1", "Yarrowfield Systems"},
        {"1c5ce5", "Tavrinne Mobile"},
        {"1c78ac", "Istovar Computing"},
        {"1c92d5", "Plaskett Networks"},
        {"1ccf2e", "Umbrin Technologies"},
        {"1ceb5b", "Elvastrand Tablets"},
        {"1cfb2d", "Corvelle Robotics"},
        {"207961", "Jessivar Toys"},
        {"242907", "Nivasto Industries"},
        {"248666", "Ithrandel Storage"},
        {"24fa98", "Rastavel Media"},
        {"2829fc", "Kornblatt Audio"},
        {"28a8cf", "Umbrin Technologies"},
        {"28b8d1", "Istovar Computing"},
        {"2c14e3", "Selvony Peripherals"},
        {"2c1d20", "Nemrick Audio"},
        {"2c1d61", "Jorvanek Electronics"},
        {"2c557f", "Dunmorrow Sensors"},
        {"2c637c", "Elvastrand Tablets"},
        {"2c87a9", "Ithrandel Storage"},
        {"304552", "Farrowgate Printers"},
        {"30b772", "Wendrick Appliances"},
        {"30e072", "Ollendrake Labs"},
        {"34a644", "Ollendrake Labs"},
        {"34d31f", "Lumivar Optics"},
        {"34e699", "Glimmerdale Audio"},
        {"38184f", "Farrowgate Printers"},
        {"3860cc", "Brolvik Systems"},
        {"387a59", "Pellidor Wireless"},
        {"3885e2", "Dunmorrow Sensors"},
        {"388b85", "Mossendrel Home"},
        {"38f412", "Yarrowfield Systems"},
        {"38f54b", "Ostravel Labs"},
        {"38fa9e", "Pellidor Wireless"},
        {"38fc22", "Belvontis Gaming"},
        {"3c01c4", "Hollimar Watches"},
        {"3c2e14", "Lumivar Optics"},
        {"3c5101", "Plaskett Networks"},
        {"3c8c2a", "Hollimar Watches"},
        {"3c9b91", "Farrowgate Printers"},
        {"3c9e30", "Wendrick Appliances"},
        {"3cb686", "Quillet Devices"},
        {"401c35", "Sundaric Devices"},
        {"4099de", "Mossendrel Home"},
        {"40a698", "Glimmerdale Audio"},
        {"40a7c2", "Zelmora Networks"},
        {"40b167", "Umbrin Technologies"},
        {"40b87c", "Taramid Computing"},
        {"40bfb2", "Wendrick Appliances"},
        {"40d46a", "Belvontis Gaming"},
        {"44b0aa", "Corvelle Robotics"},
        {"480b41", "Elvastrand Tablets"},
        {"48540f", "Calderwyn Power"},
        {"486e67", "Halvor Printers"},
        {"48c3c3", "Dravenna Mobile"},
        {"48f6a4", "Kaldmere Devices"},
        {"48ff34", "Sundaric Devices"},
        {"4c6b49", "Elvastrand Tablets"},
        {"4c9c57", "Kaldmere Devices"},
        {"4cc6d5", "Lindqvarn Lighting"},
        {"4ce291", "Umbrin Technologies"},
        {"4cef93", "Selvony Peripherals"},
        {"5041d9", "Glimmerdale Audio"},
        {"5044f3", "Jorvanek Electronics"},
        {"507d10", "Jessivar Toys"},
        {"50860c", "Nivasto Industries"},
        {"50a971", "Fenwyck Cameras"},
        {"50c1ba", "Belvontis Gaming"},
        {"50c7bb", "Gostavian Security"},
        {"50e837", "Selvony Peripherals"},
        {"50fdb0", "Jorvanek Electronics"},
        {"544749", "Dunmorrow Sensors"},
        {"546b71", "Nivasto Industries"},
        {"584c28", "Mossendrel Home"},
        {"5859a3", "Ithrandel Storage"},
        {"589c4a", "Taramid Computing"},
        {"58a22e", "Zelmora Networks"},
        {"58d451", "Glimmerdale Audio"},
        {"5c0ae3", "Istovar Computing"},
        {"5c3e06", "Vexlan Networks"},
        {"5c3e07", "Vexlan Networks"},
        {"5c3e08", "Vexlan Networks"},
        {"5c3e09", "Vexlan Networks"},
        {"5c4534", "Lindqvarn Lighting"},
        {"5c5f41", "Istovar Computing"},
        {"5ca9db", "Ostravel Labs"},
        {"60a71b", "Orvane Mobile"},
        {"643acc", "Yarrowfield Systems"},
        {"6453e7", "Istovar Computing"},
        {"64ef0c", "Fenwyck Cameras"},
        {"68d955", "Oskarine Vehicles"},
        {"68e4f2", "Vorsinder Automotive"},
        {"6c1012", "Vexlan Networks"},
        {"6c495b", "Gostavian Security"},
        {"6c4af7", "Kornblatt Audio"},
        {"6c5df4", "Ketterby Instruments"},
        {"6c95a2", "Istovar Computing"},
        {"6c9a39", "Quenmar Electronics"},
        {"6cc637", "Kornblatt Audio"},
        {"6ce771", "Plaskett Networks"},
        {"6ceb94", "Mossendrel Home"},
        {"70189e", "Gostavian Security"},
        {"703e5c", "Ketterby Instruments"},
        {"7055d7", "Nemrick Audio"},
        {"70b582", "Pellidor Wireless"},
        {"70ed32", "Farrowgate Printers"},
        {"744451", "Prendavik Routers"},
        {"744f82", "Ollendrake Labs"},
        {"748bd7", "Dunmorrow Sensors"},
        {"74de86", "Mossendrel Home"},
        {"784a67", "Jessivar Toys"},
        {"786486", "Calderwyn Power"},
        {"7865a9", "Lumivar Optics"},
        {"7867e6", "Nemrick Audio"},
        {"788135", "Vexlan Networks"},
        {"788b35", "Jorvanek Electronics"},
        {"78a965", "Sundaric Devices"},
        {"78b31b", "Aubrecht Medical"},
        {"78c400", "Plaskett Networks"},
        {"7c6c26", "Glimmerdale Audio"},
        {"7c8302", "Ketterby Instruments"},
        {"8017a8", "Norvaldi Scanners"},
        {"8073a6", "Nemrick Audio"},
        {"80e46e", "Norvaldi Scanners"},
        {"84b4d4", "Gostavian Security"},
        {"84c188", "Rastavel Media"},
        {"84c73e", "Sundaric Devices"},
        {"8823d6", "Fenwyck Cameras"},
        {"88a36c", "Halvor Printers"},
        {"88b896", "Calderwyn Power"},
        {"88e40e", "Ithrandel Storage"},
        {"8c2e8b", "Pyrrhen Wireless"},
        {"8c4718", "Prendavik Routers"},
        {"8c613e", "Corvelle Robotics"},
        {"8c9a65", "Brolvik Systems"},
        {"8cbcfe", "Lindqvarn Lighting"},
        {"8cf57d", "Pellidor Wireless"},
        {"8cf892", "Marrowind Telecom"},
        {"901848", "Prendavik Routers"},
        {"9027c2", "Aubrecht Medical"},
        {"908696", "Kornblatt Audio"},
        {"90d85f", "Quenmar Electronics"},
        {"9423ff", "Xanthril Semiconductors"},
        {"942cc2", "Aubrecht Medical"},
        {"9455c0", "Ollendrake Labs"},
        {"94609d", "Corvelle Robotics"},
        {"9475c6", "Norvaldi Scanners"},
        {"9493cc", "Farrowgate Printers"},
        {"98471c", "Corvelle Robotics"},
        {"9881d9", "Taramid Computing"},
        {"98a51c", "Marrowind Telecom"},
        {"98f547", "Rastavel Media"},
        {"9c03b2", "Fenwyck Cameras"},
        {"9c2e51", "Aubrecht Medical"},
        {"9cc5e0", "Mossendrel Home"},
        {"9cf4ce", "Ketterby Instruments"},
        {"a02c5b", "Wendrick Appliances"},
        {"a0521e", "Marrowind Telecom"},
        {"a05aa8", "Pyrrhen Wireless"},
        {"a0af75", "Jorvanek Electronics"},
        {"a0d0fd", "Hollimar Watches"},
        {"a435a3", "Ithrandel Storage"},
        {"a4457a", "Elvastrand Tablets"},
        {"a487bb", "Yarrowfield Systems"},
        {"a4ae55", "Ostravel Labs"},
        {"a4b1c2", "Orvane Mobile"},
        {"a82bcc", "Oskarine Vehicles"},
        {"a8911b", "Hollimar Watches"},
        {"a8f1f9", "Farrowgate Printers"},
        {"ac0e25", "Vexlan Networks"},
        {"ac216a", "Kaldmere Devices"},
        {"ac5588", "Norvaldi Scanners"},
        {"ac7d4d", "Ollendrake Labs"},
        {"ac931b", "Plaskett Networks"},
        {"ac9ee4", "Marrowind Telecom"},
        {"b08f42", "Vorsinder Automotive"},
        {"b0937e", "Aubrecht Medical"},
        {"b0d25f", "Rastavel Media"},
        {"b42b5c", "Brolvik Systems"},
        {"b43781", "Tavrinne Mobile"},
        {"b4440f", "Xanthril Semiconductors"},
        {"b479a6", "Dravenna Mobile"},
        {"b494ae", "Oskarine Vehicles"},
        {"b4dcc0", "Jessivar Toys"},
        {"b82ae1", "Quillet Devices"},
        {"b88065", "Dunmorrow Sensors"},
        {"b8aa63", "Zelmora Networks"},
        {"b8ab4d", "Pellidor Wireless"},
        {"b8e7e6", "Calderwyn Power"},
        {"bc00b6", "Oskarine Vehicles"},
        {"bc1d4c", "Pyrrhen Wireless"},
        {"bc26ff", "Corvelle Robotics"},
        {"bc751b", "Selvony Peripherals"},
        {"bc8cb8", "Yarrowfield Systems"},
        {"bc9c10", "Jessivar Toys"},
        {"bca2f8", "Calderwyn Power"},
        {"bca940", "Orvane Mobile"},
        {"bcbafe", "Dravenna Mobile"},
        {"c0445a", "Jorvanek Electronics"},
        {"c08f6e", "Tavrinne Mobile"},
        {"c0bdb5", "Marrowind Telecom"},
        {"c0d9f1", "Aubrecht Medical"},
        {"c0ffe1", "Taramid Computing"},
        {"c40dfa", "Ketterby Instruments"},
        {"c4196c", "Pyrrhen Wireless"},
        {"c45af3", "Vorsinder Automotive"},
        {"c46f59", "Marrowind Telecom"},
        {"c8152d", "Sundaric Devices"},
        {"c824d7", "Xanthril Semiconductors"},
        {"c83000", "Plaskett Networks"},
        {"c832ba", "Quillet Devices"},
        {"c8530c", "Taramid Computing"},
        {"c88a5d", "Norvaldi Scanners"},
        {"cc4e33", "Vorsinder Automotive"},
        {"cc66c0", "Elvastrand Tablets"},
        {"cc834e", "Tavrinne Mobile"},
        {"cc9d2d", "Fenwyck Cameras"},
        {"ccaf49", "Wendrick Appliances"},
        {"ccf2e6", "Ithrandel Storage"},
        {"d00353", "Halvor Printers"},
        {"d0a932", "Norvaldi Scanners"},
        {"d0eae8", "Nivasto Industries"},
        {"d0fd4f", "Gostavian Security"},
        {"d4070d", "Taramid Computing"},
        {"d45e5e", "Vorsinder Automotive"},
        {"d4e5f6", "Nemrick Audio"},
        {"d80ba5", "Selvony Peripherals"},
        {"d83be4", "Zelmora Networks"},
        {"d8c294", "Lindqvarn Lighting"},
        {"d8fada", "Ostravel Labs"},
        {"dc3f25", "Ketterby Instruments"},
        {"dc42d9", "Quenmar Electronics"},
        {"dc4f6c", "Halvor Printers"},
        {"dc98ee", "Brolvik Systems"},
        {"dcbd78", "Rastavel Media"},
        {"e01bfa", "Prendavik Routers"},
        {"e06b39", "Kaldmere Devices"},
        {"e0db7f", "Xanthril Semiconductors"},
        {"e0f6a9", "Zelmora Networks"},
        {"e47013", "Oskarine Vehicles"},
        {"e4d1e6", "Umbrin Technologies"},
        {"e4e937", "Quenmar Electronics"},
        {"e4f554", "Ostravel Labs"},
        {"e4f7f0", "Rastavel Media"},
        {"e4fb91", "Selvony Peripherals"},
        {"e80d49", "Nivasto Industries"},
        {"e85342", "Sundaric Devices"},
        {"e876ac", "Pyrrhen Wireless"},
        {"e8a9b0", "Halvor Printers"},
        {"e8e2d5", "Calderwyn Power"},
        {"ec288f", "Belvontis Gaming"},
        {"ec3075", "Lindqvarn Lighting"},
        {"ec4b7c", "Kaldmere Devices"},
        {"ec4d67", "Quillet Devices"},
        {"ecf782", "Quillet Devices"},
        {"f08d2e", "Tavrinne Mobile"},
        {"f0a17e", "Quillet Devices"},
        {"f0b558", "Nivasto Industries"},
        {"f40cb0", "Belvontis Gaming"},
        {"f436d0", "Xanthril Semiconductors"},
        {"f461c3", "Lumivar Optics"},
        {"f46c94", "Belvontis Gaming"},
        {"f48fbf", "Brolvik Systems"},
        {"f4f981", "Pyrrhen Wireless"},
        {"f4fb80", "Halvor Printers"},
        {"f83491", "Xanthril Semiconductors"},
        {"f8a0b7", "Dravenna Mobile"},
        {"f8c976", "Orvane Mobile"},
        {"fc637a", "Lumivar Optics"},
        {"fccf0f", "Zelmora Networks"},
        {"fce835", "Lumivar Optics"},
        {"fceb37", "Fenwyck Cameras"},
    };
    // clang-format on
    static const std::unordered_map<std::uint32_t, const char*> table = [] {
        // Runs once, on the first call of vendorTable; C++ makes concurrent first callers wait
        // until the static is ready. The rows go into a local map first, so no caller sees a
        // half-filled table.
        std::unordered_map<std::uint32_t, const char*> map;
        // The row count is the array's size in bytes divided by that of one row, so it follows the
        // list when rows are added. Reserving it up front avoids rehashing while the rows go in.
        map.reserve(sizeof(kVendors) / sizeof(kVendors[0]));
        // The order of the rows matters only for repeated keys: emplace does not replace an
        // existing entry, so the first row with a given number would win.
        for (const Entry& entry : kVendors) {
            // The size is given as 6 instead of being measured. A shorter key would still fail,
            // because its closing zero is no hex digit and stops the loop, and of a longer one
            // only the first six characters would count.
            std::uint32_t number = 0;
            if (keyNumber(entry.key, 6, number))
                map.emplace(number, entry.name);
        }
        // The result initialises the static, which is const from here on, so lookups from several
        // threads only read it.
        return map;
    }();
    return table;
}

} // namespace

// Turns the key into its number and looks that up in the hash map, so the time does not grow with
// the list on average. The caller must pass exactly the prefix, not a longer address: twelve
// digits fail the length test and give the empty string.
std::string CMacCompanyHelper::getCompanyNameByMAc(const std::string& key) const
{
    std::uint32_t number = 0;
    // Data and size go in together, so the string's own length counts: an embedded zero or a
    // trailing blank makes the key invalid rather than being cut off. An empty key also ends here,
    // before the table is built.
    if (!keyNumber(key.data(), key.size(), number))
        return std::string();
    const auto& table = vendorTable();
    // find leaves the map alone; operator[] would insert missing keys and is not available on a
    // const map.
    const auto it = table.find(number);
    // An unknown prefix gives the same empty string as a malformed key, so callers cannot tell the
    // two apart. A hit copies the static text into a string the caller owns.
    return it == table.end() ? std::string() : std::string(it->second);
}

// Counts the prefixes in the map, not the vendors: a vendor listed under four prefixes counts four
// times, and a row dropped for a bad or repeated key does not count.
std::size_t CMacCompanyHelper::vendorCount()
{
    // Builds the map if no lookup has done so yet, so the result does not depend on when it is
    // asked for.
    return vendorTable().size();
}

} // namespace Abilex
