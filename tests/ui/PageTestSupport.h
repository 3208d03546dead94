#pragma once

// Helpers for the tests of the status pages: a page whose show operation is
// reachable, and the rows of a table model as texts.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "Widgets.h"
#include "logical/interface/WorkStatusInferface.h"

namespace ostrel_test {

// The page with showStatus callable, as the dialog calls it.
template <class Page>
class Opened : public Page
{
public:
    using Page::Page;
    using Page::showStatus;
};

using Rows = std::vector<std::vector<std::string>>;

inline Rows rowsOf(const QAbstractItemModel& model)
{
    Rows rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < model.columnCount(); ++c)
            row.push_back(model.index(r, c).data().toString().toStdString());
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> headersOf(const QAbstractItemModel& model)
{
    std::vector<std::string> headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers.push_back(model.headerData(c, Qt::Horizontal).toString().toStdString());
    return headers;
}

// A page given a device record, with the work-state reader pointed at it (as
// the dialog does).
template <class Page>
std::unique_ptr<Opened<Page>> openPage(const std::string& guid, int category, int protocol,
                                       const protocol::SwitchCapabilities& caps = protocol::SwitchCapabilities())
{
    auto page = std::make_unique<Opened<Page>>();
    page->setDeviceBasicInfo(makeDevice(guid, category, protocol));
    page->setDeviceCapbility(caps);
    ostrel::WorkStatusInferface::getInstance()->initMode(guid, caps);
    return page;
}

} // namespace ostrel_test
