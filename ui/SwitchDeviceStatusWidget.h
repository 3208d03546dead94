#pragma once

#include <QModelIndex>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "TaloraGUIToolkit/BaseDialog.h"
#include "logical/OstrelExport.h"
#include "ui/DeviceStatusFactory.h"

namespace talora {
class IAbstractDevice;
}

namespace TaloraGUIToolkit {
class CToolButton;
}

namespace Ui {
class UiSwitchDeviceStatusWidget;
}

namespace ostrel {

class CDeviceStatusItemModel;
class CDeviceStatusOptionBase;
class CDeviceStatusWidget;

// The status dialog of one network transmission device. Built with a device
// identifier it lists the pages as rows of a list; built bare and filled by
// initDeviceInfo it shows them as a row of tab buttons.
class OSTREL_EXPORT CSwitchDeviceStatusWidget : public TaloraGUIToolkit::CBaseDialog
{
    Q_OBJECT
public:
    CSwitchDeviceStatusWidget(const std::string& strDeviceGuid, const protocol::SwitchCapabilities& caps,
                              QWidget* parent = nullptr);
    explicit CSwitchDeviceStatusWidget(QWidget* parent = nullptr);
    ~CSwitchDeviceStatusWidget() override;

    void initDeviceInfo(const std::string& strDeviceGuid, const protocol::SwitchCapabilities& caps);
    // Returns the existing button if the option already has one.
    TaloraGUIToolkit::CToolButton* createTabBtn(CDeviceStatusFactory::DeviceStatusOption option, QString title);
    CDeviceStatusWidget* getDeviceStatusWidget();
    std::string getDeviceGuid();

    // Read access for owners and tests.
    Ui::UiSwitchDeviceStatusWidget* form() const { return m_pUi.get(); }
    CDeviceStatusItemModel* itemModel() const { return m_pItemModel; }
    // Null until the first page is shown.
    CDeviceStatusOptionBase* currentPage() const { return m_pCurrentPage; }
    const std::map<CDeviceStatusFactory::DeviceStatusOption, TaloraGUIToolkit::CToolButton*>& tabButtons() const
    {
        return m_tabButtons;
    }

signals:
    void signalDeviceRemoteCfg(std::string strDeviceGuid);

protected slots:
    void onModelIndexChanged(QModelIndex modelIndex);
    // The address comes before the MAC; both are strings, so a swap would compile unnoticed.
    void onUpdateToApStatus(QString strApIP, QString strApMac);
    void onUpdateToAcStatus();
    void onBtnClicked();
    void onRefreshInfo();
    void onDeviceCfg();

private:
    bool setUpForm(const QSize& size);
    void connectControls();
    void setDeviceHeader(const QString& name);
    void ensureModelAndFactory();
    void showPage(CDeviceStatusFactory::DeviceStatusOption option);
    // showStatus() of the current page; see m_bShowWithoutWaiting.
    void showCurrentPage();
    void selectRow(int row);
    void showRunTime();
    void showApRunTime();

    std::unique_ptr<Ui::UiSwitchDeviceStatusWidget> m_pUi;
    QString m_strNormalTabStyle;
    QString m_strSelectedTabStyle;
    CDeviceStatusOptionBase* m_pCurrentPage = nullptr;
    CDeviceStatusFactory* m_pFactory = nullptr;
    CDeviceStatusItemModel* m_pItemModel = nullptr;
    std::string m_strDeviceGuid;
    protocol::SwitchCapabilities m_caps;
    QString m_strApIP;
    QString m_strApMac;
    std::shared_ptr<talora::IAbstractDevice> m_pDevice;
    std::map<CDeviceStatusFactory::DeviceStatusOption, TaloraGUIToolkit::CToolButton*> m_tabButtons;
    // The page is shown for a call that returns to the host at once: what
    // would wait in a nested event loop runs from the event loop instead.
    bool m_bShowWithoutWaiting = false;
};

} // namespace ostrel
