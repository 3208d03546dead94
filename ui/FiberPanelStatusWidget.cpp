/*
 * Draws a rack picture with its card slots and lists the cards in a table, both fed by one query
 * for the page's device. showStatus runs the query and starts the timer, and the ticks repeat the
 * query until hideEvent stops them. A successful query leaves the list in m_slotList, passes it to
 * the model and asks for a repaint; paintEvent then draws from m_slotList without asking the
 * device. Slot positions are computed once from the width of a loaded picture, so the pictures
 * must be loaded first.
 */
#include "ui/FiberPanelStatusWidget.h"

#include <QHideEvent>
#include <QPainter>
#include <QTimer>

#include <new>
#include <set>

#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "ui/PageSupport.h"
#include "ui/PanelSlotInfoModel.h"
#include "ui_FiberPanelStatusWidget.h"

namespace ostrel {

namespace {

// Indexed by the Picture numbers of the header: entry 1 is loaded as InsertedSlotPicture.
// Reordering one side without the other swaps pictures without any error.
const char* const kPicturePaths[] = {
    ":/Talora/Ostrel/Images/FiberDevice/fiber_frame.png",
    ":/Talora/Ostrel/Images/FiberDevice/inserted_slot.png",
    ":/Talora/Ostrel/Images/FiberDevice/empty_slot.png",
    ":/Talora/Ostrel/Images/FiberDevice/electrical_unconected.png",
    ":/Talora/Ostrel/Images/FiberDevice/optical_unconnected.png",
};

// One width per table column; the loop in initControl counts to 6 on its own, so the two change
// together.
const int kColumnWidths[] = {80, 120, 120, 120, 120, 150};

// Offsets of the port pictures within a slot.
const QPoint kElectricalOffset(8, 22);
// Added to the slot's top left corner: in slot 1, at (26, 4) within the frame, it gives (35, 52).
const QPoint kOpticalOffset(9, 48);
const QPoint kSecondElectricalOffset(8, 49); // slot 1 only

} // namespace

CFiberPanelStatusWidget::CFiberPanelStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CPanelSlotInfoModel(this))
    , m_pTimer(new QTimer(this))
{
    m_pUi.reset(new (std::nothrow) Ui::UiFiberPanelStatusWidget());
    if (m_pUi)
        m_pUi->setupUi(this);
    else
        VANTEL_LOG_ERROR("Ui::UiFiberPanelStatusWidget create failed.");
    initControl();
    // Must run before initPaintInfo, which reads the width of the inserted-slot picture through
    // its pointer.
    initPictureInfo();
    initPaintInfo();
    connect(m_pTimer, &QTimer::timeout, this, &CFiberPanelStatusWidget::onRefreshSlotInformation);
}

CFiberPanelStatusWidget::~CFiberPanelStatusWidget()
{
    for (auto& picture : m_pictures)
        delete picture.second;
    m_pictures.clear();
    // The model and the timer are also children of the page. Deleting a child takes it off its
    // parent's list, so the base destructor does not delete it a second time.
    delete m_pModel;
    m_pModel = nullptr;
    delete m_pTimer;
    m_pTimer = nullptr;
    m_pUi.reset();
}

void CFiberPanelStatusWidget::initControl()
{
    // Without its form the page shows nothing but still fetches.
    if (!m_pUi)
        return;
    // The model comes before the widths, because the header has no columns to resize until then.
    m_pUi->m_pPanelInfoTreeView->setModel(m_pModel);
    for (int column = 0; column < 6; ++column)
        m_pUi->m_pPanelInfoTreeView->setColumnWidth(column, kColumnWidths[column]);
    m_pUi->m_pPanelInfoTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (QLabel* label :
         {m_pUi->label_5, m_pUi->label_6, m_pUi->label_7, m_pUi->label_8, m_pUi->label_9, m_pUi->label_10})
        label->hide();
}

void CFiberPanelStatusWidget::initPictureInfo()
{
    for (int number = FramePicture; number <= OpticalPortPicture; ++number)
        m_pictures[number] = new QPixmap(QString::fromLatin1(kPicturePaths[number]));
}

void CFiberPanelStatusWidget::initPaintInfo()
{
    const int width = m_pictures[InsertedSlotPicture]->width();
    // Slots lie side by side, one picture width plus the gap apart. With a picture 30 wide, slot 3
    // starts at 26 + 2 * 31 = 88.
    for (std::uint32_t n = 1; n <= kSlotCount; ++n)
        m_slotPositions[n] = QPoint(kFirstSlotX + static_cast<int>(n - 1) * (width + kSlotGap), kSlotY);
}

void CFiberPanelStatusWidget::showStatus()
{
    // Starting a running timer would begin its 10 s anew, so a repeated call leaves the countdown
    // alone.
    if (!m_pTimer->isActive())
        m_pTimer->start(kRefreshSeconds * 1000);
    showPanelInfoPrivate();
}

void CFiberPanelStatusWidget::showStatusPublic()
{
    showStatus();
}

void CFiberPanelStatusWidget::onRefreshSlotInformation()
{
    showPanelInfoPrivate();
}

void CFiberPanelStatusWidget::hideEvent(QHideEvent* event)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    CDeviceStatusOptionBase::hideEvent(event);
}

void CFiberPanelStatusWidget::showPanelInfoPrivate()
{
    // Cleared first, so that cards of the previous answer cannot mix with the new ones.
    m_slotList.slotList.clear();
    if (!ParamInterface::getFiberConvertSlotList(m_slotList, deviceGuidOf(m_pDevice)))
        return;
    m_pModel->setSlotList(m_slotList);
    update();
}

QPoint CFiberPanelStatusWidget::frameOrigin() const
{
    if (!m_pUi || m_pictures.empty())
        return QPoint();
    const QPixmap& frame = *m_pictures.at(FramePicture);
    // Centres the picture in the inner frame: 600 wide in a frame of 800 leaves 100 on the left. A
    // picture larger than the frame gives a negative origin.
    QPoint origin((m_pUi->m_pPanelPanelFrame->width() - frame.width()) / 2,
                  (m_pUi->m_pPanelPanelFrame->height() - frame.height()) / 2);
    origin = m_pUi->m_pPanelPanelFrame->mapTo(m_pUi->m_pPanelFrame, origin);
    return m_pUi->m_pPanelFrame->mapTo(const_cast<CFiberPanelStatusWidget*>(this), origin);
}

void CFiberPanelStatusWidget::paintEvent(QPaintEvent* event)
{
    if (m_pictures.empty() || !m_pUi) {
        CDeviceStatusOptionBase::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QPoint origin = frameOrigin();
    const QPixmap& inserted = *m_pictures[InsertedSlotPicture];
    const QPixmap& electrical = *m_pictures[ElectricalPortPicture];
    const QPixmap& optical = *m_pictures[OpticalPortPicture];

    // Later pictures cover earlier ones, so the frame goes first, then the cards and then their
    // ports.
    painter.drawPixmap(origin, *m_pictures[FramePicture]);
    // Slot 1 is always drawn holding a card with two electrical ports.
    const QPoint first = origin + m_slotPositions[1];
    painter.drawPixmap(first, inserted);
    painter.drawPixmap(first + kElectricalOffset, electrical);
    painter.drawPixmap(first + kSecondElectricalOffset, electrical);

    std::set<std::uint32_t> reported;
    for (const Abilex::FiberConvertSlot& slot : m_slotList.slotList) {
        // A number outside 1..21 has no position of its own: it is drawn at
        // the frame's corner and stays in the table from then on.
        const std::uint32_t number = static_cast<std::uint32_t>(slot.slotNo);
        reported.insert(number);
        const QPoint at = origin + m_slotPositions[number];
        painter.drawPixmap(at, inserted);
        painter.drawPixmap(at + kElectricalOffset, electrical);
        painter.drawPixmap(at + kOpticalOffset, optical);
    }
    for (const auto& position : m_slotPositions) {
        if (reported.count(position.first) == 0)
            painter.drawPixmap(origin + position.second, *m_pictures[EmptySlotPicture]);
    }
    // Qt allows one active painter per widget, so this one ends before the base class may open its
    // own.
    painter.end();
    CDeviceStatusOptionBase::paintEvent(event);
}

} // namespace ostrel
