#pragma once

// The front of a chassis switch: a picture of the chassis and, over it, one
// picture per board slot that the device reports, a board sitting in it or
// the slot empty, main boards and interface boards with pictures of their
// own. Each chassis class hands its sheet to CChassisSwitchPanel.
//
// Built completely by the constructor (pictures, then the slot positions,
// measured from the board pictures as loaded and scaled); the switch device
// page then calls showPanelStatus() once, on the GUI thread, which reads the
// board slots of the device synchronously. There is no title row, no legend
// and no alarm picture: alarm marks only reach the base's alarmed-port set.

#include <vector>

#include "logical/OstrelExport.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DevicePanelStatus/SwitchPanelSheet.h"

namespace ostrel {
namespace switchpanel {

// The kind of board a slot position is measured for.
enum class Board : unsigned char
{
    Main,      // picture 1 (inserted), 2 (empty)
    Interface, // picture 3 (inserted), 4 (empty)
};

struct BoardSlot
{
    unsigned int slot;
    Board board;
};

// Slots placed one after the other from (x, y): in a Row the next slot
// stands the previous slot's inserted-board picture width plus gap further
// right, in a Column its height plus gap further down.
struct SlotRun
{
    enum Direction : unsigned char
    {
        Row,
        Column,
    };
    Direction direction;
    int x;
    int y;
    int gap;
    std::vector<BoardSlot> boards;
};

// A slot whose position moves once per reported interface board in it.
struct SlotShift
{
    unsigned int slot;
    int dx;
    int dy;
};

struct ChassisPanelSheet
{
    // Ids 0 frame, 1 main board inserted, 2 main board empty, 3 interface
    // board inserted, 4 interface board empty; scaled where a size is given
    // (ignoring the aspect ratio, smoothly).
    std::vector<Picture> pictures;
    std::vector<SlotRun> runs;
    // False: "mainBoard" records are skipped like unknown board types.
    bool mainBoards = true;
    std::vector<SlotShift> interfaceBoardShifts;
};

} // namespace switchpanel

class OSTREL_EXPORT CChassisSwitchPanel : public CPanelStatusBase
{
public:
    ~CChassisSwitchPanel() override;

    // Returns at once without a device handle, and without repainting when
    // the slot query fails. Otherwise each "mainBoard" or "interfaceBoard"
    // record (exact texts) sets its slot's picture, a later record for the
    // same slot winning; other records are skipped. Then repaints.
    void showPanelStatus() override;

    const switchpanel::ChassisPanelSheet& sheet() const { return m_sheet; }

protected:
    CChassisSwitchPanel(const switchpanel::ChassisPanelSheet& sheet, QWidget* parent);

    void initPaintInfo() override;
    void initPictureInfo() override;

private:
    const switchpanel::ChassisPanelSheet& m_sheet;
};

} // namespace ostrel
