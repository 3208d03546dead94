/*
 * Fills one band's view from lists that may hold entries of several bands. setBandInfo filters
 * both lists by band: radio entries write straight to the labels, while SSID entries are gathered
 * into rows and handed to the model in one call. The constructor builds the form, attaches the
 * model and sets the column widths.
 */
#include "ui/WirelessStatusTab.h"

#include <vector>

#include "TaloraGUIToolkit/ItemViews.h"
#include "TaloraGUIToolkit/TextConvert.h"
#include "ui/SSIDStatusModel.h"
#include "ui_WirelessStatusTab.h"

namespace ostrel {

namespace {

const int kColumnWidths[] = {200, 200, 100};

// The 802.11 mode of a radio's one-digit code on its band; null when the
// band has no entry for the code.
QString modeText(int band, const std::string& code)
{
    static const char* const k24[] = {"802.11b/g", "802.11b", "802.11g", "802.11b/g/n"};
    static const char* const k5[] = {"802.11a", "802.11ac", "802.11a/n"};
    // The length test comes first so that code[0] exists, and the digit range keeps the index
    // inside the four-entry table.
    if (code.size() != 1 || code[0] < '0' || code[0] > '3')
        return QString();
    const int index = code[0] - '0';
    if (band == 0)
        return QLatin1String(k24[index]);
    // This table has three entries, so code "3" on band 1 yields a null string, while on band 0 it
    // yields "802.11b/g/n".
    if (band == 1 && index < 3)
        return QLatin1String(k5[index]);
    return QString();
}

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

CWirelessStatusTab::CWirelessStatusTab(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    m_pModel = new CSSIDStatusModel(this);
    m_ui.treeView->setModel(m_pModel);
    // Widths are set after setModel because the header has no sections before it.
    for (int column = 0; column < 3; ++column)
        m_ui.treeView->setColumnWidth(column, kColumnWidths[column]);
    m_ui.treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CWirelessStatusTab::~CWirelessStatusTab() = default;

void CWirelessStatusTab::setBandInfo(int band, Abilex::RfParaCfgList rfList, Abilex::BssParaCfg bssCfg)
{
    if (band != 0 && band != 1)
        return;

    // A later entry of the band overwrites an earlier one.
    for (const Abilex::RfParaCfg& radio : rfList.rfParaCfgList) {
        if (radio.band != band)
            continue;
        m_ui.labelRfSwitch->setText(radio.enabled ? tr("OpenCUMN5SS7") : tr("ShutDown42HTMCDN"));
        const QString mode = modeText(band, radio.wirelessMode);
        // An unknown code leaves the label's previous text in place.
        if (!mode.isNull())
            m_ui.labelNetworkMode->setText(mode);
        m_ui.labelChanWidth->setText(radio.channel == 0 ? QStringLiteral("N/A") : QString::number(radio.channel));
        m_ui.labelPowerValue->setText(QStringLiteral("%1dBm").arg(radio.transmitPower));
    }

    std::vector<CSSIDStatusModel::SSIDStruct> rows;
    for (const Abilex::BssParaCfgInfo& bss : bssCfg.bssParaCfgInfoList) {
        if (bss.band != band)
            continue;
        CSSIDStatusModel::SSIDStruct row;
        row.strSSID = utf8(bss.ssid);
        row.strMac = TaloraGUIToolkit::ConvertToUnicode(bss.macAddress.c_str());
        row.strEnable = bss.enabled ? tr("IsEnabled") : tr("Disabled");
        // Only the exact text "none" is translated; any other mode is just converted.
        row.strSecurity =
            bss.securityMode == "none" ? tr("None") : TaloraGUIToolkit::ConvertToUnicode(bss.securityMode.c_str());
        rows.push_back(row);
    }
    if (!rows.empty())
        m_pModel->setSSIDList(rows);
}

} // namespace ostrel
