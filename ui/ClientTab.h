#pragma once

#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "ui/ClientModel.h"
#include "ui_ClientTab.h"

namespace TaloraGUIToolkit {
class CMutilColumnFilterProxyModel;
}

namespace ostrel {

// One band of the client list page: an SSID chooser over a sortable table
// of the chosen SSID's clients. It receives every SSID of its band at once
// and switches between them without a query; a refresh keeps the chosen
// SSID (exact text) and the table's sort while the SSID still exists.
class CClientTab : public QWidget
{
    Q_OBJECT
public:
    using ClientMap = std::map<std::string, std::vector<CClientModel::ClientStruct>>;

    explicit CClientTab(QWidget* parent = nullptr);
    ~CClientTab() override;

    // Replaces the band's clients, keyed by SSID (UTF-8).
    void setClients(ClientMap clients);

    // Read access for owners and tests.
    Ui::CCTab* form() { return &m_ui; }
    CClientModel* model() const { return m_pModel; }
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxyModel() const { return m_pProxyModel; }
    const ClientMap& clients() const { return m_mapClients; }

public slots:
    void onSSIDChanged(QString ssid);

private:
    Ui::CCTab m_ui{};
    CClientModel* m_pModel = nullptr;
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* m_pProxyModel = nullptr;
    ClientMap m_mapClients;
};

} // namespace ostrel
