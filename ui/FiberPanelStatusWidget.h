#pragma once

#include <QPixmap>
#include <QPoint>

#include <cstdint>
#include <map>
#include <memory>

#include "Abilex/SwitchRecords.h"
#include "logical/OstrelExport.h"
#include "ui/DeviceStatusOptionBase.h"

class QTimer;

namespace Ui {
class UiFiberPanelStatusWidget;
}

namespace ostrel {

class CPanelSlotInfoModel;

// Page option 2: the chassis of a fiber converter rack with its 21 card
// slots drawn full or empty, and a table of the cards. Refreshes every 10 s
// while shown; queries on the GUI thread.
class OSTREL_EXPORT CFiberPanelStatusWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kSlotCount = 21;
    static constexpr int kFirstSlotX = 26; // a margin of 25 and the gap of 1
    static constexpr int kSlotY = 4;
    static constexpr int kSlotGap = 1;
    static constexpr int kRefreshSeconds = 10;

    // Numbers of the picture table.
    enum Picture
    {
        FramePicture = 0,
        InsertedSlotPicture = 1,
        EmptySlotPicture = 2,
        ElectricalPortPicture = 3,
        OpticalPortPicture = 4,
    };

    explicit CFiberPanelStatusWidget(QWidget* parent = nullptr);
    ~CFiberPanelStatusWidget() override;

    void initControl();
    void showStatusPublic() override;

    // Read access for owners and tests.
    CPanelSlotInfoModel* model() const { return m_pModel; }
    QTimer* refreshTimer() const { return m_pTimer; }
    Ui::UiFiberPanelStatusWidget* form() const { return m_pUi.get(); }
    const std::map<std::uint32_t, QPoint>& slotPositions() const { return m_slotPositions; }
    const Abilex::FiberConvertSlotList& slotList() const { return m_slotList; }
    // Where picture 0 is drawn, in page coordinates.
    QPoint frameOrigin() const;

protected:
    void initPictureInfo();
    void initPaintInfo();
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

protected slots:
    void onRefreshSlotInformation();

private:
    void showPanelInfoPrivate();

    std::unique_ptr<Ui::UiFiberPanelStatusWidget> m_pUi;
    CPanelSlotInfoModel* m_pModel = nullptr;
    QTimer* m_pTimer = nullptr;
    std::map<int, QPixmap*> m_pictures;
    std::map<std::uint32_t, QPoint> m_slotPositions;
    Abilex::FiberConvertSlotList m_slotList;
};

} // namespace ostrel
