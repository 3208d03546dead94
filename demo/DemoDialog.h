#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"

namespace ostrel {
class CSwitchDeviceStatusWidget;
}

namespace demo {

// The two forms of the status dialog: pages as list rows (built with the
// device identifier) or as tab buttons (built bare, then filled).
enum class Form
{
    List,
    Tabs,
};

const char* formName(Form form);

// The size the host opens the dialog at in each form.
QSize dialogSize(Form form);

// What selecting a page did.
enum class Selection
{
    NotListed,         // the device's list has no such page
    NoPage,            // listed, but the library makes no page for it
    NoAccessPointView, // an access point's page of a controller whose list opens none (refusal() says why)
    Shown,
};

// One status dialog as the host opens it for a device it knows, in one form,
// at the form's size, driven as an operator would drive it.
class DialogSession
{
public:
    DialogSession(const std::string& guid, const protocol::SwitchCapabilities& caps, Form form);
    ~DialogSession();

    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;

    ostrel::CSwitchDeviceStatusWidget& dialog() { return *m_dialog; }
    Form form() const { return m_form; }

    // The page options the dialog offers, in its order.
    std::vector<int> options() const;
    // The page's title as the list row or the tab button shows it.
    QString title(int option) const;
    // The option whose page is on show; 0 before any page was shown.
    int shownOption() const { return m_shown; }

    // Selects a page with a click on its list row or tab button. The pages
    // of one access point under a controller (options 10 and 11) are opened
    // as the operator opens them: the controller's access point list, then a
    // click on the name of the list's first access point.
    Selection select(int option);
    // Why the last select() showed no page; empty after one that did.
    const std::string& refusal() const { return m_refusal; }

    // The access point whose pages are on show: its name and IP address as
    // the controller's list shows them; empty outside that view.
    bool inAccessPointView() const;
    const QString& accessPointName() const { return m_apName; }
    const QString& accessPointIP() const { return m_apIP; }

    // The radio tabs of the access point's device page (option 10) while it
    // is on show, by title; empty otherwise.
    std::vector<QString> radioTabs() const;
    // Brings radio tab `index` to the front, as a click on it does.
    bool selectRadioTab(int index);

    // The dialog as it looks now.
    QImage capture();

    // Gives the dialog up to the caller, who then owns it; the session is
    // done with it.
    ostrel::CSwitchDeviceStatusWidget* release();

private:
    // Opens the view of the first access point of a controller's list.
    Selection openAccessPointView();
    bool offers(int option) const;
    Selection refuse(Selection why, std::string text);

    std::unique_ptr<ostrel::CSwitchDeviceStatusWidget> m_dialog;
    protocol::SwitchCapabilities m_caps;
    Form m_form;
    int m_shown = 0;
    std::string m_refusal;
    QString m_apName;
    QString m_apIP;
};

// Lets queued paints and timers run for a while.
void settle(int milliseconds);

// "1 4 5 6": options as one line of text.
std::string optionsText(const std::vector<int>& options);

} // namespace demo
