#pragma once

// The model table of the device page: which model panel class draws a
// device, by its kind and its model string.
//
// Each row is one model string. Rows are tested in table order within the
// device's kind and the first that matches wins: a Substring row matches
// when the device record's model string contains the row's model, an Exact
// row when the basic-information reply's model string equals it. Kinds
// without rows (123, 130 and all others) never match.
//
// A row names its class; the class is made through the factory registered
// under that name. A row whose class has no factory yet matches nothing and
// the search goes on with the next row.
//
// Adding a family of model panel classes (such as the switch model panels
// of kind 120, whose rows are already in the table):
//   1. define, next to the classes, a registration function
//          void registerMyFamilyPanels(ostrel::CPanelFactoryRegistry& registry)
//          {
//              OSTREL_ADD_PANEL(registry, ostrel::CKt104SwitchPanel); // constructed with (parent)
//              OSTREL_ADD_PANEL(registry, ostrel::CKt101SwitchPanel); // constructed with (variant, parent)
//          }
//   2. add the one line OSTREL_PANEL_FAMILY(registerMyFamilyPanels) to
//      ui/DevicePanelStatus/PanelFamilies.inc.
// Nothing else changes: the rows find their classes by their qualified
// names ("ostrel::CKt104SwitchPanel"), which is also the class name of the
// meta-object of a class that declares one of its own.

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>

#include "Talora/DeviceCategory.h"
#include "logical/OstrelExport.h"

class QWidget;

namespace ostrel {

class CPanelStatusBase;

enum class PanelMatch
{
    Substring, // the device record's model contains the row's model
    Exact,     // the basic-information reply's model equals the row's model
};

struct PanelModelEntry
{
    talora::Device::DeviceCategory kind;
    PanelMatch match;
    const char* model;
    const char* className; // qualified: "ostrel::CLp261APPannel"
    int variant;           // for the classes constructed with a variant first; else 0
    int frameHeight;       // chassis switch panels: fixed height of the page's panel frame; 0: none
};

// Panel class name -> how to make one.
class OSTREL_EXPORT CPanelFactoryRegistry
{
public:
    using Factory = CPanelStatusBase* (*)(int variant, QWidget* parent);

    // Registers T under a name; OSTREL_ADD_PANEL gives it the class's
    // qualified name, spelled as the class is named.
    template <class T>
    void add(const char* className)
    {
        m_factories[className] = &make<T>;
    }
    // Null when no class of that name is registered.
    Factory find(const std::string& className) const;
    std::size_t size() const { return m_factories.size(); }

private:
    template <class T>
    static CPanelStatusBase* make(int variant, QWidget* parent)
    {
        if constexpr (std::is_constructible<T, int, QWidget*>::value)
            return new T(variant, parent);
        else
            return new T(parent);
    }

    std::map<std::string, Factory> m_factories;
};

// Registers a panel class under its qualified name, written once: the same
// call for a class with a meta-object of its own and for one that keeps its
// base's.
#define OSTREL_ADD_PANEL(registry, QualifiedClass) (registry).add<QualifiedClass>(#QualifiedClass)

class OSTREL_EXPORT CPanelChooser
{
public:
    // The whole table, in test order.
    static const PanelModelEntry* modelTable(std::size_t& count);
    // Every registered family, built on first use.
    static const CPanelFactoryRegistry& registry();

    // The first row of the kind that matches and whose class exists; null
    // when none does.
    static const PanelModelEntry* choose(int kind, const std::string& deviceModel, const std::string& basicInfoModel);
    // A new panel of the row's class with the parent; null when the class
    // has no factory.
    static CPanelStatusBase* create(const PanelModelEntry& entry, QWidget* parent);
    // The switch, bridge and fiber panels hide the connected-to-the-internet
    // legend; the access point and router panels show it with their WAN port.
    static bool hidesConnectedLegend(int kind);
};

} // namespace ostrel
