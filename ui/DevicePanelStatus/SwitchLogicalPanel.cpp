/*
 * Turns the layout a switch reports and its port states into a drawn front panel. A draw stores
 * the layout, derives the port sizes from the device kind, makes a blank canvas, reads the work
 * state, builds the port map, then paints the ports onto the canvas and asks for a repaint.
 * showSlotPanel() reads on a pool thread behind a wait dialog, showPanelStatus() on the calling
 * thread; both fill the same m_panel, m_canvas and m_portMap. setPortAlarmState() changes an entry
 * of that map and draws again without a read.
 */
#include "ui/DevicePanelStatus/SwitchLogicalPanel.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/WaitWatcher.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui_PanelStatusBase.h"

namespace ostrel {

namespace {

// Compared exactly with the reported strings; any other text, also an empty one, counts as not
// connected.
const char* const kConnected = "connected";

} // namespace

const char* const CSwitchLogicalPanel::kCanvasColour = "#42454c";

CSwitchLogicalPanel::CSwitchLogicalPanel(QWidget* parent)
    : CPanelStatusBase(parent)
    , m_pPartPixmap(new CPartPixmap(this))
{
    hideFiberLegend(true);
    hideConnectedLegend(true);
    initPictureInfo();
    initPaintInfo();

    // The panel filters its own events too, so eventFilter() sees mouse moves on the panel as well
    // as on the drawing area. Tracking is needed on both, or moves would arrive only while a
    // button is held down.
    installEventFilter(this);
    setMouseTracking(true);
    m_pUi->m_pPanelPanelFrame->setMouseTracking(true);
    m_pUi->m_pPanelPanelFrame->installEventFilter(this);

    // Starts outside stack mode, so the stack icon stays hidden in showSlotPanel() until an owner
    // turns the mode on.
    setMasterIndicatorVisible(false);
}

CSwitchLogicalPanel::~CSwitchLogicalPanel()
{
    // A read still in flight writes into this panel: let it end first.
    TaloraGUIToolkit::CWaitWatcher::waitForWorks(this);
}

void CSwitchLogicalPanel::initPaintInfo() {}

void CSwitchLogicalPanel::initPictureInfo()
{
    // Both maps must be filled to skip the work; if either is empty, both sets are loaded again.
    if (!m_pictureSets.empty() && !m_metricSets.empty())
        return;
    loadSwitchPictures();
    loadBridgePictures();
}

talora::Device::DeviceCategory CSwitchLogicalPanel::deviceKind() const
{
    return m_pDevice ? m_pDevice->getDeviceCategory() : talora::Device::UnknownDevice;
}

// Needs m_panel to be set first, because the port width comes from its inset: a height of 20 with
// an inset of 3 gives 20 + 2 * 3 = 26. A device kind without a metric set leaves height and
// borders at 0.
void CSwitchLogicalPanel::applyKindMetrics()
{
    m_nPortWidth = m_nPortHeight = m_nBorderWidth = m_nBorderHeight = 0;
    auto set = m_metricSets.find(deviceKind());
    if (set != m_metricSets.end()) {
        auto value = [&set](int key) {
            auto it = set->second.find(key);
            return it == set->second.end() ? 0 : it->second;
        };
        m_nPortWidth = value(0);
        m_nPortHeight = value(1);
        m_nBorderWidth = value(2);
        m_nBorderHeight = value(3);
    }
    m_nPortWidth = m_nPortHeight + 2 * m_panel.portInset;
}

// Later tests overrule earlier ones: an internet connection wins over a link, and a link over an
// alarm. The key holds medium and number, so an electrical and an optical port with the same
// number keep separate states.
void CSwitchLogicalPanel::rebuildPortMap(const std::vector<Abilex::PortState>& ports)
{
    m_portMap.clear();
    for (const Abilex::PortState& port : ports) {
        const unsigned int number = static_cast<unsigned int>(port.portNo);
        int state = isPortAlarmed(number) ? kPortAlarm : kPortNoLink;
        if (port.linkStatus == kConnected)
            state = kPortLink;
        if (port.internetConnection == kConnected)
            state = kPortInternet;
        // The first report of a port decides; a repeat is dropped.
        m_portMap.emplace(PortKey{port.portType, number}, state);
    }
}

void CSwitchLogicalPanel::applyPortNumbering(const std::string& numbering)
{
    if (numbering.empty())
        m_bUseDirection = true; // and stays so for the life of the panel
    else
        m_bOddUp = numbering == "portNO1";
}

int CSwitchLogicalPanel::portState(const std::string& mediaType, unsigned int portNo) const
{
    auto it = m_portMap.find(PortKey{mediaType, portNo});
    return it == m_portMap.end() ? -1 : it->second;
}

void CSwitchLogicalPanel::fetchWorkState()
{
    // A failed read leaves the record empty: every port is then drawn
    // without a state.
    WorkStatusInferface::getInstance()->getSwitchesWorkState(m_workState);
}

bool CSwitchLogicalPanel::runWorkStateFetch()
{
    // The owner of the wait: the page while it is on screen, else the parent
    // of the panel's own window.
    QWidget* owner = parentWidget();
    if (!owner || !owner->isVisible()) {
        QWidget* window = TaloraGUIToolkit::GetIndependentWindow(this, nullptr);
        owner = window ? window->parentWidget() : nullptr;
    }
    // Taken before the wait, since afterwards the members may no longer be touched without asking
    // it.
    QPointer<CSwitchLogicalPanel> alive(this);
    m_bFetching = true;
    TaloraGUIToolkit::CUiSingleton<TaloraGUIToolkit::CWaitWatcher>::Instance()->runWithChase(
        this, &CSwitchLogicalPanel::fetchWorkState, owner,
        QStringLiteral(":/TaloraGUIToolkit/Dialog/Images/Dialog/Loading.gif"), tr("InTheProcessing"));
    // The wait ran a nested event loop: the panel may be gone.
    if (!alive)
        return false;
    m_bFetching = false;
    return true;
}

void CSwitchLogicalPanel::showSlotPanel(Abilex::Panel& layout, bool showTitle, bool showLegends, bool showTitleRow,
                                        bool /*withGroup: the page builds the titles itself*/)
{
    // A refresh that arrives while this panel's read waits must not start a
    // second read into the same record.
    if (m_bFetching)
        return;

    // Copied before the wait, so the rest of the method does not depend on the caller's layout
    // while other events run.
    m_panel = layout;
    applyKindMetrics();

    const int width = std::max(measureLayout().width(), kMinimumLayoutWidth);
    const int rows = m_panel.rowNum;
    // Up to two rows take 125, four rows 250; an odd last row adds nothing, so five rows also take
    // 250.
    const int height = rows <= 2 ? kRowPairHeight : (rows / 2) * kRowPairHeight;

    // The title row's fixed height counts only once the form has laid it out.
    if (this->layout())
        this->layout()->activate();
    const int titleHeight = m_pUi->titleWidget->height();
    // With a title of 24 and a spacing of 6, two rows leave 125 - 24 - 6 = 95. The lower bound of
    // 1 keeps the pixmap from becoming null.
    const int canvasHeight = std::max(1, height - titleHeight - m_pUi->verticalLayout->spacing());
    m_canvas = QPixmap(width + kCanvasMargin, canvasHeight);
    m_canvas.fill(QColor(QLatin1String(kCanvasColour)));

    m_pUi->m_pPanelPanelFrame->setFixedHeight(m_canvas.height());
    m_pUi->m_pPanelPanelFrame->setFixedWidth(width + kCanvasMargin);
    setFixedHeight(m_canvas.height() + 6 + titleHeight);

    m_pUi->label->setPixmap(QPixmap(QStringLiteral(":/Talora/Ostrel/Images/LogicalRes/icon_electrical.svg")));
    m_pUi->optionalIconLabel->setPixmap(QPixmap(QStringLiteral(":/Talora/Ostrel/Images/LogicalRes/icon_light.svg")));
    m_pUi->m_pStackIcon->setPixmap(QPixmap(QStringLiteral(":/Talora/Ostrel/Images/LogicalRes/icon_stack.svg")));
    m_pUi->m_pStackIcon->setVisible(m_bStackMode);
    m_pUi->m_pStackLable->setVisible(m_bStackMode);

    // Cleared before the pool work starts, or a failed read could show the ports of the previous
    // one.
    m_workState = Abilex::SwitchesWorkState();
    // False means that this object is gone, so nothing after this point may run.
    if (!runWorkStateFetch())
        return;

    applyPortNumbering(m_workState.topLeftPort);
    m_portStates = m_workState.portStates;
    rebuildPortMap(m_portStates);

    if (showTitle) {
        m_pUi->slotIDTextLabel->show();
        setLegendVisible(showLegends);
        const QString slot = QString::number(m_panel.slotNo);
        m_pUi->m_pLabelMaster_3->setText(slot);
        m_pUi->m_pLabelMaster_6->setText(slot);
    } else {
        m_pUi->slotIDTextLabel->clear();
        m_pUi->slotIDTextLabel->hide();
        m_pUi->m_pLabelMaster_3->hide();
        m_pUi->m_pLabelMaster_6->hide();
    }

    drawPanelContent();
    update();

    m_pUi->titleWidget->setVisible(showTitleRow);
}

void CSwitchLogicalPanel::showPanelStatus()
{
    if (!m_pDevice)
        return;
    // The constructor hid this legend; wireless controllers get it back.
    if (deviceKind() == talora::Device::WirelessController)
        hideConnectedLegend(false);

    Abilex::PanelStatus panels{std::string()};
    if (!ParamInterface::getSwitchSlotPanelInfo(panels, m_pDevice->getDeviceGuid(), 1) || panels.panelList.empty())
        return;

    m_panel = panels.panelList.front();
    applyKindMetrics();

    m_canvas = QPixmap(measureLayout().width() + kCanvasMargin, kRowPairHeight);
    m_canvas.fill(QColor(121, 124, 128, 255));

    // A local record, so this read never touches m_workState, which a pool thread may be writing
    // at that moment.
    Abilex::SwitchesWorkState state;
    if (!WorkStatusInferface::getInstance()->getSwitchesWorkState(state))
        return;
    applyPortNumbering(state.topLeftPort);
    // The port states member stays: stack information comes from the last
    // showSlotPanel().
    rebuildPortMap(state.portStates);
    drawPanelContent();
    update();
}

// The caller gives no medium, so the map is searched by number instead of looked up by key. An
// alarm wins whatever the flag says; without one, a set flag means no link and a cleared flag
// means link. The new state lasts until the next rebuildPortMap().
void CSwitchLogicalPanel::setPortAlarmState(unsigned int port, bool alarm, bool flag)
{
    CPanelStatusBase::setPortAlarmState(port, alarm, flag);
    for (auto& entry : m_portMap) {
        if (entry.first.portNo != port)
            continue;
        entry.second = alarm ? kPortAlarm : (flag ? kPortNoLink : kPortLink);
        break;
    }
    drawPanelContent();
    update();
}

} // namespace ostrel
