#include "ui/DevicePanelStatus/ChassisSwitchPanels.h"

namespace ostrel {

using namespace switchpanel;
using Sheet = ChassisPanelSheet;

namespace {

// One-letter names keep the slot tables below readable as {slot, board} pairs.
constexpr Board M = Board::Main;
constexpr Board I = Board::Interface;

// A picture scaled to w x h, smoothly and ignoring the aspect ratio.
constexpr Picture scaled(unsigned int id, const char* file, int w, int h)
{
    return {id, file, w, h, Qt::SmoothTransformation};
}

// The board pictures that several chassis share.
constexpr Picture kKt173MainInserted = scaled(1, "kt173_maineboard_inserted.png", 268, 69);
constexpr Picture kKt173MainEmpty = scaled(2, "kt173_maineboard_not_inserted.png", 268, 69);
constexpr Picture kKt175MainInserted = {1, "kt175_maineboard_inserted.png"};
constexpr Picture kKt175MainEmpty = {2, "kt175_maineboard_not_inserted.png"};
constexpr Picture kKt175InterfaceInserted = {3, "kt175_interfaceboard_inserted.png"};
constexpr Picture kKt175InterfaceEmpty = {4, "kt175_interfaceboard_not_inserted.png"};

// Contains "VK-Kt173".
const Sheet& kt173Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {scaled(0, "switch_kt173.png", 594, 248), kKt173MainInserted, kKt173MainEmpty,
                      kKt175InterfaceInserted, kKt175InterfaceEmpty};
        s.runs = {
            {SlotRun::Row, 4, 63, 5, {{0, M}, {1, M}}},
            {SlotRun::Column, 4, 136, 5, {{2, I}, {3, I}}},
        };
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt174".
const Sheet& kt174Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {scaled(0, "switch_kt174.png", 594, 301), kKt173MainInserted, kKt173MainEmpty,
                      kKt175InterfaceInserted, kKt175InterfaceEmpty};
        s.runs = {
            {SlotRun::Row, 4, 63, 5, {{0, M}, {1, M}}},
            {SlotRun::Column, 4, 136, 5, {{2, I}, {3, I}, {4, I}}},
        };
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt175".
const Sheet& kt175Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {{0, "switch_kt175.png"},
                      kKt175MainInserted,
                      kKt175MainEmpty,
                      kKt175InterfaceInserted,
                      kKt175InterfaceEmpty};
        s.runs = {
            {SlotRun::Column, 5, 63, 2, {{0, M}, {1, M}}},
            {SlotRun::Column, 5, 187, 2, {{2, I}, {3, I}, {4, I}, {5, I}, {6, I}, {7, I}}},
        };
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt176". No main board slots: only interface boards count.
const Sheet& kt260Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {{0, "switch_kt260.png"}, kKt175InterfaceInserted, kKt175InterfaceEmpty};
        s.runs = {{SlotRun::Column,
                   5,
                   63,
                   4,
                   {{0, I}, {1, I}, {2, I}, {3, I}, {4, I}, {5, I}, {6, I}, {7, I}, {8, I}, {9, I}}}};
        s.mainBoards = false;
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt177". One column, each slot below the previous one's board.
const Sheet& kt177Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {scaled(0, "switch_kt177.png", 594, 636), kKt175MainInserted, kKt175MainEmpty,
                      kKt175InterfaceInserted, kKt175InterfaceEmpty};
        s.runs = {{SlotRun::Column,
                   5,
                   63,
                   5,
                   {{0, I}, {1, I}, {2, I}, {3, I}, {4, M}, {5, M}, {6, I}, {7, I}, {8, I}, {9, I}}}};
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt178". Slot 1 also takes an interface board, drawn 5 px
// lower each time one is reported there.
const Sheet& kt178Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {{0, "switch_kt178.png"},
                      {1, "kt178_maineboard_inserted.png"},
                      {2, "kt178_maineboard_not_inserted.png"},
                      {3, "kt178_interfaceboard_inserted.png"},
                      {4, "kt178_interfaceboard_not_inserted.png"}};
        s.runs = {
            {SlotRun::Column, 5, 58, 2, {{0, M}, {1, M}}},
            {SlotRun::Column, 5, 182, 0, {{2, I}}},
        };
        s.interfaceBoardShifts = {{1, 0, 5}};
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt179".
const Sheet& kt179Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {{0, "switch_kt179.png"},
                      {1, "kt179_maineboard_inserted.png"},
                      {2, "kt179_maineboard_not_inserted.png"},
                      {3, "kt179_interfaceboard_inserted.png"},
                      {4, "kt179_interfaceboard_not_inserted.png"}};
        s.runs = {
            {SlotRun::Row, 5, 58, 2, {{0, M}, {1, M}}},
            {SlotRun::Column, 5, 120, 2, {{2, I}, {3, I}, {4, I}}},
        };
        return s;
    }());
    return sheet;
}

// Contains "VK-Kt180".
const Sheet& kt180Sheet()
{
    static const Sheet& sheet = *new Sheet([] {
        Sheet s;
        s.pictures = {{0, "switch_kt180.png"},
                      {1, "kt180_maineboard_inserted.png"},
                      {2, "kt180_maineboard_not_inserted.png"},
                      {3, "kt180_interfaceboard_inserted.png"},
                      {4, "kt180_interfaceboard_not_inserted.png"}};
        s.runs = {
            {SlotRun::Column, 5, 58, 2, {{0, I}, {1, I}, {2, I}}},
            {SlotRun::Column, 5, 211, 2, {{3, M}, {4, M}}},
            {SlotRun::Column, 5, 335, 2, {{5, I}, {6, I}, {7, I}}},
        };
        return s;
    }());
    return sheet;
}

} // namespace

CKt173SwitchPanel::CKt173SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt173Sheet(), parent)
{
}

CKt174SwitchPanel::CKt174SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt174Sheet(), parent)
{
}

CKt175SwitchPanel::CKt175SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt175Sheet(), parent)
{
}

CKt260SwitchPanel::CKt260SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt260Sheet(), parent)
{
}

CKt177SwitchPanel::CKt177SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt177Sheet(), parent)
{
}

CKt178SwitchPanel::CKt178SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt178Sheet(), parent)
{
}

CKt179SwitchPanel::CKt179SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt179Sheet(), parent)
{
}

CKt180SwitchPanel::CKt180SwitchPanel(QWidget* parent)
    : CChassisSwitchPanel(kt180Sheet(), parent)
{
}

} // namespace ostrel
