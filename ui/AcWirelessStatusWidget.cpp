/*
 * Shows the SSIDs of an AP group by turning the controller's list of per-band entries into one
 * table row per SSID. A refresh, started by showStatus or the timer, has a fixed order: read the
 * groups into m_apGroupBssList, rebuild the combo box from them, then fill the table for the group
 * that the box now shows. Choosing another group refills the table from the stored list without a
 * new query. The box's signal is disconnected while names are added, so that a half-filled box
 * does not drive the table.
 */
#include "ui/AcWirelessStatusWidget.h"

#include <QHideEvent>
#include <QTimer>

#include "Talora/IAbstractDevice.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/TextConvert.h"
#include "Vantel/Log.h"
#include "logical/interface/ParamInterface.h"
#include "ui/TableModelSupport.h"
#include "ui_AcWirelessStatusWidget.h"

namespace ostrel {

CAcWirelessStatusWidget::CAcWirelessStatusWidget(QWidget* parent)
    : CDeviceStatusOptionBase(parent)
    , m_pModel(new CAcSSIDStatusModel(this))
    , m_apGroupBssList(std::string())
    , m_pTimer(new QTimer(this))
{
    // The form comes first: the proxy setup, the column widths and the combo connection below use
    // its widgets.
    m_ui.setupUi(this);

    m_pProxyModel = new TaloraGUIToolkit::CMutilColumnFilterProxyModel(this);
    initSortProxy(m_pProxyModel, m_pModel, m_ui.m_pConnectedDeviceTreeView);
    const int widths[CAcSSIDStatusModel::ColumnCount] = {200, 100, 100, 100, 100};
    for (int column = 0; column < CAcSSIDStatusModel::ColumnCount; ++column)
        m_ui.m_pConnectedDeviceTreeView->setColumnWidth(column, widths[column]);

    connectGroupCombo();
    connect(m_pTimer, &QTimer::timeout, this, &CAcWirelessStatusWidget::onRefreshWirelessPortInfo);
}

// Deleting a child object also takes it off the page's list of children, so the base class
// destructor does not delete the models a second time.
CAcWirelessStatusWidget::~CAcWirelessStatusWidget()
{
    // The proxy goes first so that it never sees its source half destroyed.
    delete m_pProxyModel;
    m_pProxyModel = nullptr;
    delete m_pModel;
    m_pModel = nullptr;
}

std::string CAcWirelessStatusWidget::deviceGuid() const
{
    return m_pDevice ? m_pDevice->getDeviceGuid() : std::string();
}

// The combo box reports the chosen group by its text, as the page has always
// taken it; Qt 5.15 marks that signal deprecated.
// The group box reports a change by index; the slot takes the group's text,
// which is empty when the box has no current item.
void CAcWirelessStatusWidget::connectGroupCombo()
{
    // The connection is kept because a lambda cannot be named in a later disconnect; the handle
    // cuts exactly this one.
    m_groupComboConnection = connect(m_ui.m_pGroupComBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                     [this](int index) { onGroupChange(m_ui.m_pGroupComBox->itemText(index)); });
}

void CAcWirelessStatusWidget::disconnectGroupCombo()
{
    disconnect(m_groupComboConnection);
}

void CAcWirelessStatusWidget::showStatus()
{
    // A running timer is left alone, so showing the page again does not put off the next tick. The
    // refresh below runs at once rather than after the first interval.
    if (!m_pTimer->isActive()) {
        m_pTimer->stop();
        m_pTimer->start(kRefreshIntervalSeconds * 1000);
    }
    onRefreshWirelessPortInfo();
}

void CAcWirelessStatusWidget::hideEvent(QHideEvent*)
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
}

void CAcWirelessStatusWidget::onRefreshWirelessPortInfo()
{
    getApGroupList();
    fillGroupComboBox();
    fillSsidTable(m_ui.m_pGroupComBox->currentText().toUtf8().toStdString());
}

void CAcWirelessStatusWidget::getApGroupList()
{
    const std::string guid = deviceGuid();
    Abilex::AcCapabilities caps{std::string()};
    // A failure here does not end the method: the flag as it stands in caps then picks the query.
    if (!ParamInterface::getAcCapabilities(caps, guid))
        VANTEL_LOG_INFO("call getAcCapabilities failed");

    // The answer goes into a local list and replaces the stored one only at the end, so a failed
    // query leaves the groups of the last good one on the page.
    Abilex::APGroupBSSList list{std::string()};
    if (caps.isSupportAPGroupSearch) {
        if (!ParamInterface::PostAPGroupBssParaCfg(list, guid)) {
            VANTEL_LOG_INFO("call PostAPGroupBssParaCfg failed");
            return;
        }
    } else if (!ParamInterface::GetAPGroupBSSList(list, guid)) {
        VANTEL_LOG_INFO("call GetAPGroupBSSList failed");
        return;
    }
    m_apGroupBssList = std::move(list);
}

void CAcWirelessStatusWidget::fillGroupComboBox()
{
    TaloraGUIToolkit::CComboBox* combo = m_ui.m_pGroupComBox;
    // Read before clear(), which loses it: this text is how the user's choice survives the
    // rebuild.
    const QString remembered = combo->currentText();
    // Still connected: the empty text that clearing reports is ignored.
    combo->clear();

    if (!m_apGroupBssList.apGroupList.empty()) {
        // The first item added to an empty box becomes current and would report a change, filling
        // the table for the first group before the remembered one is restored.
        disconnectGroupCombo();
        for (const Abilex::APGroupBSS& group : m_apGroupBssList.apGroupList) {
            const QString name = QString::fromStdString(group.apGroupName);
            combo->AddItem(name, name, QVariant());
        }
        connectGroupCombo();
    }

    // A remembered group that is gone falls back to the first. With groups A, B and C and B
    // remembered, the index moves from 0 to 1 and the signal fills the table for B. With A
    // remembered it stays 0 and nothing is reported, which is why the refresh also fills the table
    // itself.
    int index = 0;
    if (!remembered.isEmpty()) {
        index = combo->findData(remembered, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = 0;
    }
    combo->setCurrentIndex(index);
}

void CAcWirelessStatusWidget::fillSsidTable(std::string groupName)
{
    if (!m_pModel)
        return;

    std::unordered_map<int, CAcSSIDStatusModel::SSIDRow> rows;
    for (const Abilex::APGroupBSS& group : m_apGroupBssList.apGroupList) {
        if (group.apGroupName != groupName)
            continue;
        for (const Abilex::APGroupBssParaCfg& entry : group.bssParaCfgList) {
            // Entries merge by SSID id: the first one creates the row and later ones find it
            // again. Id 1 enabled on band 0 and disabled on band 1 gives one row with the enabled
            // text, the disabled text and an empty third band. If an id and band occur twice, the
            // later entry wins.
            CAcSSIDStatusModel::SSIDRow& row = rows[entry.ssidId];
            row.nSsidId = entry.ssidId;
            row.strSSID = QString::fromStdString(entry.ssid);
            const QString state = entry.enabled ? tr("OpenWSYVR9KO") : tr("NotAllow");
            switch (entry.band) {
            case 0:
                row.strFirstBand = state;
                row.strSecurity = entry.securityMode == "none"
                                      ? tr("None")
                                      : TaloraGUIToolkit::ConvertToUnicode(entry.securityMode.c_str(), nullptr);
                break;
            case 1: row.strSecondBand = state; break;
            case 2: row.strThirdBand = state; break;
            default: break;
            }
        }
    }
    m_pModel->setSSIDRows(rows);
    resortProxy(m_pProxyModel);
}

void CAcWirelessStatusWidget::onGroupChange(QString strApGroup)
{
    if (strApGroup.isEmpty())
        return;
    // When the box itself reported the change, its text is already current; for a direct call this
    // line brings the box in step with the table.
    m_ui.m_pGroupComBox->setCurrentText(strApGroup);
    fillSsidTable(strApGroup.toUtf8().toStdString());
}

} // namespace ostrel
