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

const char* const kImageFolder = ":/Talora/Ostrel/Images/SwitchDevice/";
const char* const kMainBoard = "mainBoard";
const char* const kInterfaceBoard = "interfaceBoard";

constexpr unsigned int kMainInserted = 1;
constexpr unsigned int kMainEmpty = 2;
constexpr unsigned int kInterfaceInserted = 3;
constexpr unsigned int kInterfaceEmpty = 4;

} // namespace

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
    for (const Picture& picture : m_sheet.pictures) {
        const QPixmap loaded(QLatin1String(kImageFolder) + QLatin1String(picture.file));
        QPixmap*& slot = m_pictureMap[picture.id];
        delete slot; // an id named twice keeps its later picture
        slot = picture.scaledWidth > 0 && picture.scaledHeight > 0
                   ? new QPixmap(loaded.scaled(picture.scaledWidth, picture.scaledHeight, picture.aspect,
                                               picture.transform))
                   : new QPixmap(loaded);
    }
}

void CChassisSwitchPanel::initPaintInfo()
{
    auto sizeOf = [this](unsigned int id) {
        const auto it = m_pictureMap.find(id);
        return it == m_pictureMap.end() || !it->second ? QSize(0, 0) : it->second->size();
    };
    const QSize main = sizeOf(kMainInserted);
    const QSize interface = sizeOf(kInterfaceInserted);
    for (const SlotRun& run : m_sheet.runs) {
        int x = run.x;
        int y = run.y;
        for (const BoardSlot& slot : run.boards) {
            m_portPosMap[slot.slot] = QPoint(x, y);
            const QSize size = slot.board == Board::Main ? main : interface;
            if (run.direction == SlotRun::Row)
                x += size.width() + run.gap;
            else
                y += size.height() + run.gap;
        }
    }
}

void CChassisSwitchPanel::setCurrent(unsigned int slot, unsigned int picture)
{
    const auto it = m_pictureMap.find(picture);
    m_curPictureMap[slot] = it == m_pictureMap.end() ? nullptr : it->second;
}

void CChassisSwitchPanel::showPanelStatus()
{
    if (!m_pDevice)
        return;
    Abilex::SwitchSlotInfolList list{std::string()};
    if (!ParamInterface::getSwitchSlotInfolList(list, m_pDevice->getDeviceGuid()))
        return;
    for (const Abilex::SwitchSlotInfo& info : list.slotInfos) {
        if (info.boardType == kMainBoard && m_sheet.mainBoards) {
            setCurrent(info.slotNo, info.boardInserted ? kMainInserted : kMainEmpty);
        } else if (info.boardType == kInterfaceBoard) {
            setCurrent(info.slotNo, info.boardInserted ? kInterfaceInserted : kInterfaceEmpty);
            for (const SlotShift& shift : m_sheet.interfaceBoardShifts) {
                const auto position = m_portPosMap.find(info.slotNo);
                if (shift.slot == info.slotNo && position != m_portPosMap.end())
                    position->second += QPoint(shift.dx, shift.dy);
            }
        }
    }
    update();
}

} // namespace ostrel
