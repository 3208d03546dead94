#pragma once

#include <QFuture>
#include <QList>
#include <QModelIndex>
#include <QString>

#include <mutex>
#include <string>

#include "Abilex/WirelessRecords.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui_ApInfoListWidget.h"

class QTimer;

namespace TaloraGUIToolkit {
class CMutilColumnFilterProxyModel;
}

namespace ostrel {

class CApInfoListModel;

// Page option 12 of a wireless controller: every access point it manages,
// with a count of the online ones. A click on a device name asks the dialog
// (through signalUpdateToApStatus) for the view of that access point.
//
// Threads: the AP list query is a slow paged search, so each fetch runs on
// Qt's global thread pool. The worker holds m_mutex while it refills
// m_apInfoList and emits signalUpdateData; the signal reaches onUpdateData
// queued on the GUI thread, which holds the same mutex while it fills the
// table from the list. Everything else runs on the GUI thread. The
// destructor waits for every fetch that is still queued or running, so no
// worker touches a destroyed page. The worker takes the device GUID from the
// GUI thread and never reads the device handle itself.
class CApInfoListWidget : public CDeviceStatusOptionBase
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalSeconds = 30;

    explicit CApInfoListWidget(QWidget* parent = nullptr);
    ~CApInfoListWidget() override;

    void initControl();

    // Read access for owners and tests.
    Ui::CApInfoListWidget* form() { return &m_ui; }
    CApInfoListModel* model() const { return m_pModel; }
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* proxyModel() const { return m_pProxyModel; }
    QTimer* timer() const { return m_pTimer; }
    // Blocks until every fetch started so far has finished (GUI thread).
    void waitForFetches();

signals:
    void signalUpdateData();
    void signalUpdateToApStatus(const QString& strApIP, const QString& strApMac);

protected:
    void showStatus() override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void onRefreshPortStatisticData();
    void onUpdateData();
    void OnTableViewItemClicked(const QModelIndex& Index);

private:
    void startFetch();
    void fetchApInfoList(const std::string& deviceGuid);

    Ui::CApInfoListWidget m_ui{};
    CApInfoListModel* m_pModel = nullptr;
    TaloraGUIToolkit::CMutilColumnFilterProxyModel* m_pProxyModel = nullptr;
    QTimer* m_pTimer = nullptr;
    std::mutex m_mutex; // guards m_apInfoList
    Abilex::ApInfoList m_apInfoList;
    // Fetches not yet known to be finished; GUI thread only.
    QList<QFuture<void>> m_fetches;
};

} // namespace ostrel
