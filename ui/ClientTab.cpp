#include "ui/ClientTab.h"

#include "TaloraGUIToolkit/ComboBox.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "ui/TableModelSupport.h"
#include "ui_ClientTab.h"

namespace ostrel {

namespace {

// Room for a whole MAC address, a vendor name and a rate text.
const int kColumnWidths[] = {50, 140, 100, 130, 60, 105, 105};

} // namespace

CClientTab::CClientTab(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    m_pModel = new CClientModel(this);
    m_pProxyModel = new TaloraGUIToolkit::CMutilColumnFilterProxyModel(this);
    initSortProxy(m_pProxyModel, m_pModel, m_ui.treeView);
    for (int column = 0; column < static_cast<int>(sizeof(kColumnWidths) / sizeof(kColumnWidths[0])); ++column)
        m_ui.treeView->setColumnWidth(column, kColumnWidths[column]);
    // The box reports a change by index; the slot takes the SSID's text,
    // which is empty when the box has no current item.
    connect(m_ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onSSIDChanged(m_ui.comboBox->itemText(index)); });
}

CClientTab::~CClientTab() = default;

void CClientTab::setClients(ClientMap clients)
{
    const QString remembered = m_ui.comboBox->currentText();
    // A combo box that held items reports the change with an empty text,
    // which empties the table.
    m_ui.comboBox->clear();
    m_mapClients = std::move(clients);
    for (const auto& entry : m_mapClients) {
        const QString ssid = QString::fromStdString(entry.first);
        m_ui.comboBox->AddItem(ssid, ssid, QVariant());
    }
    const int index = m_ui.comboBox->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_ui.comboBox->setCurrentIndex(index);
}

void CClientTab::onSSIDChanged(QString ssid)
{
    const auto it = m_mapClients.find(ssid.toUtf8().toStdString());
    refillAndResort(m_pProxyModel, [this, &it] {
        if (it == m_mapClients.end())
            m_pModel->setClientList({});
        else
            m_pModel->setClientList(it->second);
    });
}

} // namespace ostrel
