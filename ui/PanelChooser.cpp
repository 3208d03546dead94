/*
 * Picks the front panel class for a device from a fixed table and creates it through a registry of
 * factories. The table and the registry meet only in the class name: a row holds it as text, and
 * the registry maps the same text to a factory. A caller first runs choose with the device's kind
 * and its two model strings, then hands the resulting row to create. The registry is built on
 * first use and does not change afterwards, so a row that choose returned still has its factory
 * when create looks it up again.
 */
#include "ui/PanelChooser.h"

#include <iterator>

#include "ui/DevicePanelStatus/PanelStatusBase.h"

namespace ostrel {

// The included list is read twice in this file, each time with another meaning of the macro. Here
// each entry becomes the declaration of a register function; in registry() it becomes a call. The
// include stands inside ostrel but outside the unnamed namespace, so the declarations refer to
// functions that other source files can define. The macro is undefined after each pass so that the
// next one can define it anew.
#define OSTREL_PANEL_FAMILY(registerFamily) void registerFamily(CPanelFactoryRegistry& registry);
#include "ui/DevicePanelStatus/PanelFamilies.inc"
#undef OSTREL_PANEL_FAMILY

namespace {

// Such a row looks for its string anywhere in the deviceModel given to choose. A longer name
// matches too: "VK-Kt1010" contains "VK-Kt101" and would take that row.
constexpr PanelMatch Substring = PanelMatch::Substring;
// Such a row compares its string with the whole basicInfoModel and ignores deviceModel. Case and
// suffixes count: "VK-Kt150-A" does not match "VK-Kt150".
constexpr PanelMatch Exact = PanelMatch::Exact;

using talora::Device::FiberConverter;
using talora::Device::NetworkBridge;
using talora::Device::Switch;
using talora::Device::WirelessAP;
using talora::Device::WirelessController;
using talora::Device::WirelessRouter;

// {kind, match, model string, class, variant, frame height}, in test order.
constexpr PanelModelEntry kModelTable[] = {
    // Kind 120, switch: 100 model strings
    {Switch, Substring, "VK-Kt101", "ostrel::CKt101SwitchPanel", 1, 0},
    {Switch, Substring, "QP-Ts101", "ostrel::CKt101SwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt102", "ostrel::CKt101SwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt103", "ostrel::CKt101SwitchPanel", 2, 0},
    {Switch, Substring, "QP-Ts103", "ostrel::CKt101SwitchPanel", 2, 0},
    {Switch, Substring, "VK-Kt104", "ostrel::CKt104SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts104", "ostrel::CKt104SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt105", "ostrel::CKt104SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt106", "ostrel::CKt109SerialSwitchPanel", 2, 0},
    {Switch, Substring, "QP-Ts106", "ostrel::CKt109SerialSwitchPanel", 2, 0},
    {Switch, Substring, "VK-Kt107", "ostrel::CKt109SerialSwitchPanel", 1, 0},
    {Switch, Substring, "QP-Ts107", "ostrel::CKt109SerialSwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt108", "ostrel::CKt109SerialSwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt109", "ostrel::CKt109SerialSwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts109", "ostrel::CKt109SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt110", "ostrel::CKt109SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt111", "ostrel::CKt111SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt112", "ostrel::CKt112SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts112", "ostrel::CKt112SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt113", "ostrel::CKt112SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt114", "ostrel::CKt114SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts114", "ostrel::CKt114SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt115", "ostrel::CKt117SerialSwitchPanel", 1, 0},
    {Switch, Substring, "QP-Ts115", "ostrel::CKt117SerialSwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt116", "ostrel::CKt117SerialSwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt117", "ostrel::CKt117SerialSwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts117", "ostrel::CKt117SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt118", "ostrel::CKt117SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt119", "ostrel::CKt119SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts119", "ostrel::CKt119SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt120", "ostrel::CKt119SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt121", "ostrel::CKt121SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts121", "ostrel::CKt121SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt122", "ostrel::CKt124SerialSwitchPanel", 1, 0},
    {Switch, Substring, "QP-Ts122", "ostrel::CKt124SerialSwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt123", "ostrel::CKt124SerialSwitchPanel", 1, 0},
    {Switch, Substring, "VK-Kt124", "ostrel::CKt124SerialSwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts124", "ostrel::CKt124SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt125", "ostrel::CKt124SerialSwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt126", "ostrel::CKt253SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt127", "ostrel::CKt253SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts126", "ostrel::CKt253SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts127", "ostrel::CKt253SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt128", "ostrel::CKt253SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt129", "ostrel::CKt254SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt130", "ostrel::CKt254SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts129", "ostrel::CKt254SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts130", "ostrel::CKt254SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt131", "ostrel::CKt254SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt132", "ostrel::CKt255SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts132", "ostrel::CKt255SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt133", "ostrel::CKt255SwitchPanel", 0, 0},
    {Switch, Substring, "QP-Ts133", "ostrel::CKt255SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt134", "ostrel::CKt255SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt135", "ostrel::CKt135SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt136", "ostrel::CKt136SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt137", "ostrel::CKt137SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt138", "ostrel::CKt138SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt139", "ostrel::CKt139SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt140", "ostrel::CKt140SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt141", "ostrel::CKt259SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt142", "ostrel::CKt258SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt143", "ostrel::CKt143SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt144", "ostrel::CKt144SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt145", "ostrel::CKt145SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt146", "ostrel::CKt146SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt147", "ostrel::CKt147SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt148", "ostrel::CKt147SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt149", "ostrel::CKt149SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt150", "ostrel::CKt256SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt151", "ostrel::CKt257SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt152", "ostrel::CKt280SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt153", "ostrel::CKt286SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt154", "ostrel::CKt163SwitchPanel", 1, 0},
    {Switch, Exact, "VK-Kt155", "ostrel::CKt163SwitchPanel", 1, 0},
    {Switch, Exact, "VK-Kt156", "ostrel::CKt281SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt157", "ostrel::CKt282SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt158", "ostrel::CKt283SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt159", "ostrel::CKt284SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt160", "ostrel::CKt285SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt161", "ostrel::CKt164SwitchPanel", 3, 0},
    {Switch, Exact, "VK-Kt162", "ostrel::CKt165SwitchPanel", 3, 0},
    {Switch, Exact, "VK-Kt163", "ostrel::CKt163SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt164", "ostrel::CKt164SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt165", "ostrel::CKt165SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt166", "ostrel::CKt166SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt167", "ostrel::CKt167SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt168", "ostrel::CKt168SwitchPanel", 0, 0},
    {Switch, Exact, "VK-Kt169", "ostrel::CKt169SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kv170", "ostrel::CKv170SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kv171", "ostrel::CKv171SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kv172", "ostrel::CKv172SwitchPanel", 0, 0},
    {Switch, Substring, "VK-Kt173", "ostrel::CKt173SwitchPanel", 0, 248},
    {Switch, Substring, "VK-Kt174", "ostrel::CKt174SwitchPanel", 0, 301},
    {Switch, Substring, "VK-Kt175", "ostrel::CKt175SwitchPanel", 0, 499},
    {Switch, Substring, "VK-Kt176", "ostrel::CKt260SwitchPanel", 0, 596},
    {Switch, Substring, "VK-Kt177", "ostrel::CKt177SwitchPanel", 0, 636},
    {Switch, Substring, "VK-Kt178", "ostrel::CKt178SwitchPanel", 0, 240},
    {Switch, Substring, "VK-Kt179", "ostrel::CKt179SwitchPanel", 0, 280},
    {Switch, Substring, "VK-Kt180", "ostrel::CKt180SwitchPanel", 0, 495},

    // Kind 121, network bridge: 39 model strings
    {NetworkBridge, Exact, "VK-Bz181", "ostrel::CSinglePortElevatorBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz182", "ostrel::CThreePortElevatorBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz183", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz184", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz185", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz186", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz187", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz188", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz189", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz190", "ostrel::CSiteBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz191", "ostrel::CPairedBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz192", "ostrel::CPairedBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz193", "ostrel::CPairedBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz194", "ostrel::CPairedBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz195", "ostrel::CACElevatorBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz196", "ostrel::CACElevatorBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz197", "ostrel::C2D4G100MElevatorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz198", "ostrel::C2D4G1KMOutDoorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz199", "ostrel::C2D4G500MElevatorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz200", "ostrel::C2D4G200MElevatorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz201", "ostrel::C5D8G1KMOutDoorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz202", "ostrel::C5D8G3KMOutDoorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz203", "ostrel::C5D8G3KMOutDoorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz204", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz205", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz206", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz207", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz208", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz209", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz210", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz211", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz212", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz213", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz214", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz215", "ostrel::C5KMGigabitBridgeChassisStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz216", "ostrel::CMutliPortBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz217", "ostrel::CMutliPortBridgePanelStatus", 0, 0},
    {NetworkBridge, Exact, "VK-Bz218", "ostrel::CLowEnd1KMOutDoorBridgePannel", 0, 0},
    {NetworkBridge, Exact, "VK-Bz219", "ostrel::CLowEnd1KMOutDoorBridgePannel", 0, 0},

    // Kind 122, fiber converter: 3 model strings
    {FiberConverter, Substring, "VK-Fh220", "ostrel::CFiberNetMgCardPanelStatus", 0, 0},
    {FiberConverter, Substring, "VK-Fj221", "ostrel::CFiberReceiveCardPanelStatus", 0, 0},
    {FiberConverter, Substring, "VK-Fj222", "ostrel::CFiberSendMachinePanelStatus", 0, 0},

    // Kind 124, multiservice wireless controller; gateway router pictures: 14 model strings
    {WirelessController, Exact, "VK-Gy235", "ostrel::CGy276Router", 0, 0},
    {WirelessController, Exact, "VK-Gy236", "ostrel::CGy276Router", 0, 0},
    {WirelessController, Exact, "VK-Gy237", "ostrel::CGy277Router", 0, 0},
    {WirelessController, Exact, "VK-Gy238", "ostrel::CGy277Router", 0, 0},
    {WirelessController, Exact, "VK-Gy239", "ostrel::CGy272Router", 0, 0},
    {WirelessController, Exact, "VK-Gy240", "ostrel::CGy272Router", 0, 0},
    {WirelessController, Exact, "VK-Gy241", "ostrel::CGy274Router", 0, 0},
    {WirelessController, Exact, "VK-Gy242", "ostrel::CGy274Router", 0, 0},
    {WirelessController, Exact, "VK-Gy243", "ostrel::CGy273Router", 0, 0},
    {WirelessController, Exact, "VK-Gy244", "ostrel::CGy273Router", 0, 0},
    {WirelessController, Exact, "VK-Gy245", "ostrel::CGy273Router", 0, 0},
    {WirelessController, Exact, "VK-Gy246", "ostrel::CGy273Router", 0, 0},
    {WirelessController, Exact, "VK-Gy247", "ostrel::CGy275Router", 0, 0},
    {WirelessController, Exact, "VK-Gy248", "ostrel::CGy275Router", 0, 0},

    // Kind 125, wireless access point: 16 model strings
    {WirelessAP, Exact, "VK-Lq223", "ostrel::CLp262APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq224", "ostrel::CLp262APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq225", "ostrel::CLp264APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq226", "ostrel::CLp264APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp225", "ostrel::CLp263APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp226", "ostrel::CLp263APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq227", "ostrel::CLp261APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq228", "ostrel::CLp261APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq229", "ostrel::CLp261APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lq230", "ostrel::CLp261APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp229", "ostrel::CLp265APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp230", "ostrel::CLp265APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp231", "ostrel::CLp266APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp232", "ostrel::CLp266APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp233", "ostrel::CLp266APPannel", 0, 0},
    {WirelessAP, Exact, "VK-Lp234", "ostrel::CLp266APPannel", 0, 0},

    // Kind 126, wireless router: 9 model strings
    {WirelessRouter, Exact, "VK-Nm249", "ostrel::CNm267Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nm229", "ostrel::CNm267Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nm150", "ostrel::CNm256Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nm250", "ostrel::CNm250Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nx227", "ostrel::CNx270Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nx249", "ostrel::CNx268Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nx229", "ostrel::CNx268Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nx251", "ostrel::CNx269Pannel", 0, 0},
    {WirelessRouter, Exact, "VK-Nx252", "ostrel::CNx271Pannel", 0, 0},
};

} // namespace

// The name must be spelled as it was registered, and the table's names carry the "ostrel::"
// prefix. An unknown name gives nullptr, which choose takes as a sign to go on and create as a
// reason to return nullptr.
CPanelFactoryRegistry::Factory CPanelFactoryRegistry::find(const std::string& className) const
{
    auto it = m_factories.find(className);
    return it == m_factories.end() ? nullptr : it->second;
}

// Gives code outside this file access to the table, which has internal linkage. The rows are
// static, so the pointer stays valid for the whole run and must not be deleted. They come in test
// order, and a listed row may still name a class without a factory, since only choose checks that.
const PanelModelEntry* CPanelChooser::modelTable(std::size_t& count)
{
    // Taken from the array itself, so a new row needs no change here.
    count = std::size(kModelTable);
    return kModelTable;
}

// The first call runs the register functions of all listed families, and later calls return the
// same object. C++ lets one thread do this while others wait. Building on demand also avoids any
// dependence on the order in which static objects of different source files are set up. A register
// function must not call registry() itself, since entering the initialization of a static again is
// undefined.
const CPanelFactoryRegistry& CPanelChooser::registry()
{
    static const CPanelFactoryRegistry families = [] {
        CPanelFactoryRegistry registry;
// Second pass over the list: each entry now calls its register function with the local object. The
// macro names that variable, so renaming it means changing both. The direct calls also make the
// linker keep each family's code, which it may leave out of a static library when nothing refers
// to it.
#define OSTREL_PANEL_FAMILY(registerFamily) registerFamily(registry);
#include "ui/DevicePanelStatus/PanelFamilies.inc"
#undef OSTREL_PANEL_FAMILY
        return registry;
    }();
    return families;
}

// Walks the table from the top and returns the first row of the kind that matches and whose class
// has a factory. For a switch with deviceModel "VK-Kt103-X", the rows for Kt101, Ts101 and Kt102
// fail, and the Kt103 row gives CKt101SwitchPanel with variant 2. Because the first hit wins, a
// more specific string has to stand above a shorter one that it contains. Empty model strings
// match nothing, as no row has an empty string. The result points into the static table and is not
// the caller's to delete.
const PanelModelEntry* CPanelChooser::choose(int kind, const std::string& deviceModel,
                                             const std::string& basicInfoModel)
{
    const CPanelFactoryRegistry& factories = registry();
    for (const PanelModelEntry& entry : kModelTable) {
        // The order of rows matters only within one kind, and two kinds may list the same string
        // without conflict. A kind that has no rows falls through to nullptr.
        if (entry.kind != kind)
            continue;
        // The row decides which of the two strings counts, and there is no fallback to the other.
        // A switch with "VK-Kt150" as deviceModel and an empty basicInfoModel finds no panel,
        // because that row is an exact one.
        const bool matches = entry.match == PanelMatch::Substring ? deviceModel.find(entry.model) != std::string::npos
                                                                  : basicInfoModel == entry.model;
        // A match without a factory does not end the search, so a later matching row can still be
        // chosen. The registry is asked second, which limits the lookup by name to rows that
        // match.
        if (matches && factories.find(entry.className))
            return &entry;
    }
    // No usable row. The caller has to test for this before create, which takes a reference.
    return nullptr;
}

// Passes the row's variant to the factory, which lets one class serve several models: VK-Kt106,
// VK-Kt107 and VK-Kt109 all use CKt109SerialSwitchPanel, with variants 2, 1 and 0. The frame
// height is not passed on and has to be read from the row; it is nonzero only for VK-Kt173 to
// VK-Kt180.
CPanelStatusBase* CPanelChooser::create(const PanelModelEntry& entry, QWidget* parent)
{
    // Always found for a row returned by choose. A row taken directly from modelTable has not been
    // checked, hence the test below.
    const CPanelFactoryRegistry::Factory factory = registry().find(entry.className);
    return factory ? factory(entry.variant, parent) : nullptr;
}

// Depends on the kind alone, so it can be asked without a chosen row, even for a model that has no
// panel. Controllers, access points, wireless routers and kinds unknown here give false, so a new
// kind keeps its legend unless it is added.
bool CPanelChooser::hidesConnectedLegend(int kind)
{
    return kind == talora::Device::Switch || kind == talora::Device::NetworkBridge ||
           kind == talora::Device::FiberConverter;
}

} // namespace ostrel
