/*
 * Turns a chassis sheet into pictures and slot positions, then lets the device's slot records pick
 * a picture for each slot. The constructor loads the pictures and walks the slot runs to fill
 * m_portPosMap, keyed by slot number. showPanelStatus() works on that map later, matching records
 * to slots by the same number.
 */
#include "ui/DevicePanelStatus/ChassisSwitchPanel.h"

#include <QPixmap>
#include <QSize>
#include <QString>

#include <string>

#include "Abilex/SwitchRecords.h"
#include "Talora/IAbstractDevice.h"
#include "logical/interface/ParamInterface.h"

namespace ostrel {

using namespace switchpanel;

namespace {

const char* const kMainBoard = "mainBoard";
const char* const kInterfaceBoard = "interfaceBoard";

// These ids must agree with the ids in each sheet's picture list.
constexpr unsigned int kMainInserted = 1;
constexpr unsigned int kMainEmpty = 2;
constexpr unsigned int kInterfaceInserted = 3;
constexpr unsigned int kInterfaceEmpty = 4;

} // namespace

// Keeps a reference to the sheet, not a copy, so the sheet must outlive the panel. The virtual
// init calls below run this class's versions, even if a derived class overrides them.
CChassisSwitchPanel::CChassisSwitchPanel(const ChassisPanelSheet& sheet, QWidget* parent)
    : CPanelStatusBase(parent)
    , m_sheet(sheet)
{
    hideTitleWidget(true);
    initPictureInfo();
    initPaintInfo();
}

CChassisSwitchPanel::~CChassisSwitchPanel() = default;

void CChassisSwitchPanel::initPictureInfo()
{
    // An id named twice keeps its later picture.
    for (const Picture& picture : m_sheet.pictures)
        loadPicture(picture.id, QLatin1String(kSwitchImageFolder) + QLatin1String(picture.file),
                    QSize(picture.scaledWidth, picture.scaledHeight), picture.transform);
}

void CChassisSwitchPanel::initPaintInfo()
{
    const QSize main = pictureSize(kMainInserted);
    const QSize interface = pictureSize(kInterfaceInserted);
    for (const SlotRun& run : m_sheet.runs) {
        int x = run.x;
        int y = run.y;
        for (const BoardSlot& slot : run.boards) {
            m_portPosMap[slot.slot] = QPoint(x, y);
            // The step uses the board just placed, not the next one, which matters in a run that
            // mixes both kinds.
            const QSize size = slot.board == Board::Main ? main : interface;
            if (run.direction == SlotRun::Row)
                x += size.width() + run.gap;
            else
                y += size.height() + run.gap;
        }
    }
}

void CChassisSwitchPanel::showPanelStatus()
{
    if (!m_pDevice)
        return;
    Abilex::SwitchSlotInfolList list{std::string()};
    if (!ParamInterface::getSwitchSlotInfolList(list, m_pDevice->getDeviceGuid()))
        return;
    for (const Abilex::SwitchSlotInfo& info : list.slotInfos) {
        // With mainBoards false a main board record also fails the next test, so it changes
        // nothing.
        if (info.boardType == kMainBoard && m_sheet.mainBoards) {
            setCurrentPicture(info.slotNo, info.boardInserted ? kMainInserted : kMainEmpty);
        } else if (info.boardType == kInterfaceBoard) {
            setCurrentPicture(info.slotNo, info.boardInserted ? kInterfaceInserted : kInterfaceEmpty);
            for (const SlotShift& shift : m_sheet.interfaceBoardShifts) {
                // find() is used because operator[] would add a position at (0, 0) for a slot that
                // no run places.
                const auto position = m_portPosMap.find(info.slotNo);
                if (shift.slot == info.slotNo && position != m_portPosMap.end())
                    position->second += QPoint(shift.dx, shift.dy);
            }
        }
    }
    update();
}

} // namespace ostrel
