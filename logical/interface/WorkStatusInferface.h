#pragma once

// Reads the port work states of the current device: the device given to the
// latest initMode anywhere in the process. Panels and pages read through it
// without naming a device. In batch mode it pages through the work-state
// search with the page size the device reported; otherwise it sends one plain
// work-state query. Both go through the static query facade.
//
// Every read works on one consistent copy of the current device, so initMode
// may re-point the reader while a read runs on another thread; that read
// finishes with the device it started with.

#include <memory>
#include <mutex>
#include <string>

#include "Abilex/SwitchRecords.h"
#include "JSONStruct/HTTP/SwitchCapabilitiesJSONStruct.h"
#include "Vantel/Noncopyable.h"
#include "logical/interface/PagedSearch.h"

namespace ostrel {

class WorkStatusInferface : private Vantel::CNoncopyable
{
public:
    // A device that keeps answering "MORE" is not asked for more pages than
    // this; the read then fails (the bound of every paged search).
    static constexpr int kMaxSearchPages = ostrel::kMaxSearchPages;

    // The process-wide reader, created on the first call and never
    // destroyed, so that calls during shutdown still find it.
    static WorkStatusInferface* getInstance();

    // Makes the device the current one. With supportWorkStatusBatch the reader
    // asks the device for its search page size; when that fails it logs an
    // error and keeps the page size it had.
    void initMode(const std::string& deviceGuid, protocol::SwitchCapabilities caps);

    // Empties out's port list, then fills it with the ports of the current
    // device. True on success; on failure out holds the ports of the pages
    // received before the failure.
    bool getSwitchesWorkState(Abilex::SwitchesWorkState& out);

private:
    WorkStatusInferface() = default;
    ~WorkStatusInferface() = default;

    struct Target
    {
        bool batchMode;
        int pageSize;
        std::string deviceGuid;
    };
    Target currentTarget() const;
    bool readPages(Abilex::SwitchesWorkState& out, const Target& target);

    bool m_bBatchMode = false;
    int m_nPageSize = -1;
    std::string m_strDeviceGuid;
    // Guards the three fields above for the short moments they are copied or
    // replaced; never held during a request.
    mutable std::mutex m_targetMutex;
};

} // namespace ostrel
