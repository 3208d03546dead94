#include "ui/SwitchDeviceStatusWidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <new>

#include "Quellon/ConfigMgr.h"
#include "Quellon/DeviceManagerDelegate.h"
#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ColorManager.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "logical/interface/WorkStatusInferface.h"
#include "ui/ApDeviceStatusWidget.h"
#include "ui/ApInfoListWidget.h"
#include "ui/ClientListInfoWidget.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/DeviceStatusWidget.h"
#include "ui_SwitchDeviceStatusWidget.h"

namespace ostrel {

CSwitchDeviceStatusWidget::CSwitchDeviceStatusWidget(const std::string& strDeviceGuid,
                                                     const protocol::SwitchCapabilities& caps, QWidget* parent)
    : TaloraGUIToolkit::CBaseDialog(parent)
    , m_caps(caps)
{
    if (!setUpForm(QSize(920, 700)))
        return;
    m_strDeviceGuid = strDeviceGuid;

    quellon::CDeviceManagerDelegate deviceManagerDelegate;
    m_pDevice = deviceManagerDelegate.createDeviceCopy(m_strDeviceGuid);
    if (!m_pDevice) {
        VANTEL_LOG_ERROR("call deviceManagerDelegate.createDeviceCopy failed.");
        return;
    }

    m_pUi->m_pItemTreeView->setHeaderHidden(true);
    m_pUi->m_pItemTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDeviceHeader(QString::fromStdString(m_pDevice->getDeviceName()));

    m_pItemModel = new CDeviceStatusItemModel();
    m_pUi->m_pItemTreeView->setModel(m_pItemModel);
    m_pFactory = new CDeviceStatusFactory(m_pDevice, m_caps);
    m_pFactory->setDeviceItem(m_pItemModel);

    WorkStatusInferface::getInstance()->initMode(m_pDevice->getDeviceGuid(), m_caps);
    showRunTime();
    connectControls();
    // The host uses the dialog as soon as `new` returns it, and construction
    // must not wait in a nested event loop, in which the host could destroy
    // the half-built dialog: the first page is selected now, and what of it
    // waits for the device runs from the event loop.
    m_bShowWithoutWaiting = true;
    selectRow(0);
    m_bShowWithoutWaiting = false;
}

CSwitchDeviceStatusWidget::CSwitchDeviceStatusWidget(QWidget* parent)
    : TaloraGUIToolkit::CBaseDialog(parent)
{
    if (!setUpForm(QSize(1200, 700)))
        return;
    m_pUi->m_pItemTreeView->setHeaderHidden(true);
    m_pUi->m_pItemTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    const int languageId = quellon::CConfigMgr::getInstance()->languageId;
    const int fontSize = TaloraGUIToolkit::getFontInfoByLanguage(languageId).baseSize + 2;
    const int skin = TaloraGUIToolkit::getSkinType();
    const QString normal = TaloraGUIToolkit::CColorManager::getFrameTextNorBtnColor(skin);
    const QString hover = TaloraGUIToolkit::CColorManager::getFrameTextHovBtnColor(skin);
    const QString border = TaloraGUIToolkit::CColorManager::getHomeTabSelBorderColor(skin);
    // Each arg call fills the lowest numbered marker left, so the font size is passed twice. With
    // a base size of 12 the first marker and the third both become 14.
    m_strNormalTabStyle = QStringLiteral("QToolButton{font-size:%1px;border:none;color:%2;} "
                                         "QToolButton:hover{font-size:%3px;font-weight:bold;color:%4;}")
                              .arg(fontSize, 0, 10)
                              .arg(normal)
                              .arg(fontSize, 0, 10)
                              .arg(hover);
    m_strSelectedTabStyle = QStringLiteral("QToolButton{font-size:%1px;border:2px solid;border-color:transparent;"
                                           "border-bottom-color:%2;font-weight:bold;color:%3;}")
                                .arg(fontSize, 0, 10)
                                .arg(border)
                                .arg(hover);
    connectControls();
}

CSwitchDeviceStatusWidget::~CSwitchDeviceStatusWidget()
{
    // The page pointer came from the factory and is only borrowed, so it is cleared, not deleted.
    // The model goes after the factory that filled it.
    delete m_pFactory;
    m_pFactory = nullptr;
    m_pCurrentPage = nullptr;
    m_pUi.reset();
    delete m_pItemModel;
    m_pItemModel = nullptr;
}

// Returns false only when the form cannot be allocated. m_pUi is then null, the constructors stop,
// and initDeviceInfo checks for it.
bool CSwitchDeviceStatusWidget::setUpForm(const QSize& size)
{
    m_pUi.reset(new (std::nothrow) Ui::UiSwitchDeviceStatusWidget());
    if (!m_pUi) {
        VANTEL_LOG_ERROR("struct Ui_UiSwitchDeviceStatusWidget failed.");
        return false;
    }
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("DeviceStatus"));
    SetCloseBtnVisible(true);
    resize(size);
    // The tab row's spacer only fills what the tabs leave: with its designed
    // width as a size hint the row would squeeze the tabs and both buttons
    // below their texts to make room for it.
    m_pUi->horizontalSpacer_2->changeSize(0, m_pUi->horizontalSpacer_2->sizeHint().height(), QSizePolicy::Expanding,
                                          QSizePolicy::Minimum);
    // Stays hidden until onUpdateToApStatus opens an access point's pages.
    m_pUi->m_pBackButton->hide();
    return true;
}

// Must run only once per dialog, as a second run would make each click call its slot twice.
void CSwitchDeviceStatusWidget::connectControls()
{
    connect(m_pUi->m_pItemTreeView, &TaloraGUIToolkit::CAbstractItemView::SignalClicked, this,
            &CSwitchDeviceStatusWidget::onModelIndexChanged);
    connect(m_pUi->m_pBackButton, &QPushButton::clicked, this, &CSwitchDeviceStatusWidget::onUpdateToAcStatus);
    connect(m_pUi->m_pBtnRefresh, &QPushButton::clicked, this, &CSwitchDeviceStatusWidget::onRefreshInfo);
    connect(m_pUi->m_pBtnDeviceCfg, &QPushButton::clicked, this, &CSwitchDeviceStatusWidget::onDeviceCfg);
}

void CSwitchDeviceStatusWidget::setDeviceHeader(const QString& name)
{
    // The label keeps its fixed width: a name too long for it ends in an
    // ellipsis, and the label's tool tip holds the whole name.
    QLabel* label = m_pUi->deviceName;
    // Applies the style sheet's font first; otherwise the widths below could be measured with
    // another font.
    label->ensurePolished();
    const QString prefix = tr("Device") + QLatin1Char(' ');
    const QFontMetrics metrics(label->font());
    const QMargins margins = label->contentsMargins();
    // Room left for the name alone. A label 300 wide with no content margins, a margin of 2 and a
    // prefix 60 wide leaves 300 - 4 - 60 = 236.
    const int room =
        label->width() - margins.left() - margins.right() - 2 * label->margin() - metrics.horizontalAdvance(prefix);
    label->setText(prefix + metrics.elidedText(name, Qt::ElideRight, std::max(room, 0)));
    label->setToolTip(name);
}

// Keeps a model and factory that already exist, so pointers to them stay valid. Callers follow it
// with setDeviceInfo, since a kept factory may still hold an earlier device copy.
void CSwitchDeviceStatusWidget::ensureModelAndFactory()
{
    if (!m_pItemModel)
        m_pItemModel = new CDeviceStatusItemModel();
    if (!m_pFactory)
        m_pFactory = new CDeviceStatusFactory(m_pDevice, m_caps);
}

void CSwitchDeviceStatusWidget::initDeviceInfo(const std::string& strDeviceGuid,
                                               const protocol::SwitchCapabilities& caps)
{
    if (!m_pUi)
        return;
    m_caps = caps;
    m_strDeviceGuid = strDeviceGuid;

    quellon::CDeviceManagerDelegate deviceManagerDelegate;
    m_pDevice = deviceManagerDelegate.createDeviceCopy(m_strDeviceGuid);
    if (!m_pDevice) {
        VANTEL_LOG_ERROR("call deviceManagerDelegate.createDeviceCopy failed.");
        return;
    }

    setDeviceHeader(QString::fromStdString(m_pDevice->getDeviceName()));
    m_pUi->m_pBackButton->hide();

    // The first call fills the list just as every later call does.
    ensureModelAndFactory();
    m_pUi->m_pItemTreeView->setModel(m_pItemModel);
    m_pFactory->setDeviceInfo(m_pDevice, m_caps);
    m_pFactory->setDeviceItem(m_pItemModel);

    // Tab row: take out every button made so far and the spacer.
    for (auto& entry : m_tabButtons) {
        entry.second->hide();
        m_pUi->horizontalLayout_2->removeWidget(entry.second);
    }
    m_pUi->horizontalLayout_2->removeItem(m_pUi->horizontalSpacer_2);

    bool deviceStatusTab = false;
    for (const auto& entry : m_pFactory->deviceItems()) {
        createTabBtn(entry.first, entry.second);
        if (entry.first == CDeviceStatusFactory::DeviceStatus)
            deviceStatusTab = true;
    }
    m_pUi->horizontalLayout_2->addItem(m_pUi->horizontalSpacer_2);

    WorkStatusInferface::getInstance()->initMode(m_pDevice->getDeviceGuid(), m_caps);
    showRunTime();
    m_pUi->m_pItemTreeView->hide();

    if (deviceStatusTab) {
        // The host goes on using the dialog when this returns: as in the
        // list form's construction, nothing of the first page waits here.
        m_bShowWithoutWaiting = true;
        emit m_tabButtons[CDeviceStatusFactory::DeviceStatus]->clicked(true);
        m_bShowWithoutWaiting = false;
    }

    m_pUi->m_pBtnDeviceCfg->setFocusPolicy(Qt::NoFocus);
    m_pUi->m_pBtnRefresh->setFocusPolicy(Qt::NoFocus);
}

TaloraGUIToolkit::CToolButton* CSwitchDeviceStatusWidget::createTabBtn(CDeviceStatusFactory::DeviceStatusOption option,
                                                                       QString title)
{
    // A button made by an earlier call goes back into the layout. It keeps its connection, so
    // connecting again would run onBtnClicked twice per click.
    auto it = m_tabButtons.find(option);
    if (it != m_tabButtons.end()) {
        m_pUi->horizontalLayout_2->addWidget(it->second);
        it->second->setVisible(true);
        return it->second;
    }
    auto* button = new TaloraGUIToolkit::CToolButton(this);
    button->setMinimumWidth(80);
    button->setFixedHeight(35);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setText(title);
    m_tabButtons[option] = button;
    m_pUi->horizontalLayout_2->addWidget(button);
    connect(button, &QToolButton::clicked, this, &CSwitchDeviceStatusWidget::onBtnClicked);
    button->setVisible(true);
    return button;
}

// Null while there is no factory, or when the factory's page is absent or of another class.
CDeviceStatusWidget* CSwitchDeviceStatusWidget::getDeviceStatusWidget()
{
    if (!m_pFactory)
        return nullptr;
    return qobject_cast<CDeviceStatusWidget*>(m_pFactory->getPage(CDeviceStatusFactory::DeviceStatus));
}

std::string CSwitchDeviceStatusWidget::getDeviceGuid()
{
    return m_strDeviceGuid;
}

// Emits the view's signal by hand to take the same path as a click: onModelIndexChanged, then
// showPage. Callers make this their last step, because the dialog may be destroyed before it
// returns.
void CSwitchDeviceStatusWidget::selectRow(int row)
{
    if (!m_pItemModel)
        return;
    const QModelIndex index = m_pItemModel->index(row, 0);
    m_pUi->m_pItemTreeView->setCurrentIndex(index);
    emit m_pUi->m_pItemTreeView->SignalClicked(index);
}

void CSwitchDeviceStatusWidget::showPage(CDeviceStatusFactory::DeviceStatusOption option)
{
    if (!m_pFactory)
        return;
    CDeviceStatusOptionBase* page = m_pFactory->getOrCreatePage(option, this);

    // The access point pages learn which access point they show.
    if (option == CDeviceStatusFactory::ApDeviceStatus) {
        if (auto* apPage = qobject_cast<CApDeviceStatusWidget*>(page))
            apPage->setApIP(m_strApIP);
    } else if (option == CDeviceStatusFactory::ClientListInfo) {
        if (auto* clientPage = qobject_cast<CClientListInfoWidget*>(page))
            clientPage->setApInfo(m_strApMac, m_strApIP);
    }

    if (!page)
        return;
    if (page != m_pCurrentPage) {
        m_pUi->m_pStackedWidget->addWidget(page);
        m_pUi->m_pStackedWidget->setCurrentWidget(page);
        m_pCurrentPage = page;
    }
    // A page may wait for its device in a nested event loop, during which
    // the dialog can be destroyed.
    QPointer<CSwitchDeviceStatusWidget> alive(this);
    showCurrentPage();
    if (!alive)
        return;

    if (m_pDevice && m_pDevice->getDeviceCategory() == talora::Device::WirelessController && m_caps.isSupportAPGroup &&
        option == CDeviceStatusFactory::ApInfoList) {
        // Connected once, however often the list is shown.
        if (auto* listPage = qobject_cast<CApInfoListWidget*>(page))
            connect(listPage, &CApInfoListWidget::signalUpdateToApStatus, this,
                    &CSwitchDeviceStatusWidget::onUpdateToApStatus, Qt::UniqueConnection);
    }
}

void CSwitchDeviceStatusWidget::showCurrentPage()
{
    if (!m_bShowWithoutWaiting) {
        m_pCurrentPage->showStatus();
        return;
    }
    // The device page draws what waits from the event loop by itself.
    if (auto* devicePage = qobject_cast<CDeviceStatusWidget*>(m_pCurrentPage)) {
        devicePage->showStatusWithoutWaiting();
        return;
    }
    // Another page is shown from the event loop as a whole, unless the
    // dialog has moved on to a page of its own by then.
    QPointer<CDeviceStatusOptionBase> page(m_pCurrentPage);
    QTimer::singleShot(0, page, [this, page] {
        if (page == m_pCurrentPage)
            page->showStatus();
    });
}

void CSwitchDeviceStatusWidget::onModelIndexChanged(QModelIndex modelIndex)
{
    if (!modelIndex.isValid())
        return;
    // The row's item holds its page option as a number under the user role.
    showPage(static_cast<CDeviceStatusFactory::DeviceStatusOption>(modelIndex.data(Qt::UserRole).toInt()));
}

// Walks all tabs so that one ends up selected and the others normal. With the second of three
// clicked, the first is reset, the second is styled and shown, and the third is reset only after
// showPage returns. The dialog check comes before the loop goes on, as the map dies with the
// dialog.
void CSwitchDeviceStatusWidget::onBtnClicked()
{
    QObject* source = sender();
    QPointer<CSwitchDeviceStatusWidget> alive(this);
    for (auto& entry : m_tabButtons) {
        if (entry.second == source) {
            entry.second->setStyleSheet(m_strSelectedTabStyle);
            showPage(entry.first);
            if (!alive)
                return;
        } else {
            entry.second->setStyleSheet(m_strNormalTabStyle);
        }
    }
}

void CSwitchDeviceStatusWidget::onRefreshInfo()
{
    if (m_pCurrentPage)
        m_pCurrentPage->showStatus();
}

void CSwitchDeviceStatusWidget::onDeviceCfg()
{
    emit signalDeviceRemoteCfg(m_strDeviceGuid);
}

void CSwitchDeviceStatusWidget::onUpdateToApStatus(QString strApIP, QString strApMac)
{
    // Stored first, because the header, showApRunTime and showPage work from these members.
    m_strApIP = strApIP;
    m_strApMac = strApMac;
    if (auto* listPage = qobject_cast<CApInfoListWidget*>(m_pCurrentPage))
        disconnect(listPage, &CApInfoListWidget::signalUpdateToApStatus, this,
                   &CSwitchDeviceStatusWidget::onUpdateToApStatus);
    m_pUi->m_pBackButton->show();
    setDeviceHeader(m_strApIP);

    ensureModelAndFactory();
    m_pUi->m_pItemTreeView->setModel(m_pItemModel);
    m_pFactory->setDeviceInfo(m_pDevice, m_caps);
    m_pFactory->setApDeviceItem(m_pItemModel);

    WorkStatusInferface::getInstance()->initMode(m_pDevice ? m_pDevice->getDeviceGuid() : std::string(), m_caps);
    showApRunTime();
    selectRow(0);
}

void CSwitchDeviceStatusWidget::onUpdateToAcStatus()
{
    m_pUi->m_pBackButton->hide();
    // Puts the device's name back in place of the access point's address; without a device the
    // name is empty.
    setDeviceHeader(m_pDevice ? QString::fromStdString(m_pDevice->getDeviceName()) : QString());

    ensureModelAndFactory();
    m_pUi->m_pItemTreeView->setModel(m_pItemModel);
    m_pFactory->setDeviceInfo(m_pDevice, m_caps);
    m_pFactory->setDeviceItem(m_pItemModel);

    WorkStatusInferface::getInstance()->initMode(m_pDevice ? m_pDevice->getDeviceGuid() : std::string(), m_caps);
    showRunTime();
    // The access point list is the fourth row of a controller with AP groups.
    selectRow(3);
}

void CSwitchDeviceStatusWidget::showRunTime()
{
    Abilex::DeviceStatus status;
    // On a failed query the label keeps its text.
    if (!ParamInterface::getSwitchDeviceStatus(status, m_pDevice ? m_pDevice->getDeviceGuid() : std::string()))
        return;
    m_pUi->runTime->setText(tr("RunTime") + QLatin1Char(' ') + formatDurationMinutes(static_cast<int>(status.runTime)));
}

void CSwitchDeviceStatusWidget::showApRunTime()
{
    Abilex::ApInfoList list;
    if (!ParamInterface::getApInfoList(list, m_pDevice ? m_pDevice->getDeviceGuid() : std::string())) {
        VANTEL_LOG_ERROR("Failed to get Ap Info List.");
        return;
    }
    const std::string ip = m_strApIP.toStdString();
    for (const Abilex::ApInfo& ap : list.apInfoList) {
        // The first record with the address wins.
        if (ap.ipAddress == ip) {
            m_pUi->runTime->setText(tr("RunTime") + QLatin1Char(' ') + formatDurationMinutes(ap.runTime));
            return;
        }
    }
}

} // namespace ostrel
