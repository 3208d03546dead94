/*
 * Keeps one current device for the process and reads its port work states either with one plain
 * query or page by page. initMode asks for the page size first and then replaces device, mode and
 * size together under the mutex. A read copies these three under the same mutex and does its
 * requests on the copy.
 */
#include "logical/interface/WorkStatusInferface.h"

#include <atomic>
#include <memory>

#include "Vantel/GuidUtil.h"
#include "Vantel/Log.h"
#include "logical/interface/PagedSearch.h"
#include "logical/interface/ParamInterface.h"

namespace ostrel {

WorkStatusInferface* WorkStatusInferface::getInstance()
{
    // Built once, thread-safely; deliberately never deleted.
    static WorkStatusInferface* const s_instance = new WorkStatusInferface;
    return s_instance;
}

void WorkStatusInferface::initMode(const std::string& deviceGuid, protocol::SwitchCapabilities caps)
{
    const bool batchMode = caps.supportWorkStatusBatch;
    bool abilityRead = false;
    int maxResults = 0;
    if (batchMode) {
        Abilex::SwitchesWorkStateSearchCap cap{std::string()};
        // This request runs before the lock is taken, so a slow device does not hold up reads that
        // need the current target.
        if (ParamInterface::getSwitchesWorkStateSearchAbility(cap, deviceGuid)) {
            abilityRead = true;
            maxResults = cap.maxResults;
        } else {
            VANTEL_LOG_ERROR("Failed to getSwitchesWorkStateSearchAbility");
        }
    }

    // The new device, its mode and page size become visible to reads at once.
    std::lock_guard<std::mutex> lock(m_targetMutex);
    m_strDeviceGuid = deviceGuid;
    m_bBatchMode = batchMode;
    // The ability query can fail while the device still changes; the page size used from then on
    // is the one left from before.
    if (abilityRead)
        m_nPageSize = maxResults;
}

WorkStatusInferface::Target WorkStatusInferface::currentTarget() const
{
    std::lock_guard<std::mutex> lock(m_targetMutex);
    return Target{m_bBatchMode, m_nPageSize, m_strDeviceGuid};
}

bool WorkStatusInferface::getSwitchesWorkState(Abilex::SwitchesWorkState& out)
{
    // Cleared before the mode is looked at, because readPages only appends.
    out.portStates.clear();
    const Target target = currentTarget();
    if (!target.batchMode)
        return ParamInterface::getSwitchesWorkState(out, target.deviceGuid);
    return readPages(out, target);
}

bool WorkStatusInferface::readPages(Abilex::SwitchesWorkState& out, const Target& target)
{
    Abilex::SwitchesWorkStateSearchCond cond{std::string()};
    cond.searchID = Vantel::GuidUtil::CreateGuid();
    cond.maxResults = target.pageSize;

    return pageThrough(
        0,
        [&](int position) {
            cond.searchResultPosition = position;
            SearchPage answer;
            Abilex::SwitchesWorkStateSearchRes result{std::string()};
            if (!ParamInterface::getSwitchesWorkStateEx(result, cond, target.deviceGuid))
                return answer;
            out.portStates.insert(out.portStates.end(), result.portStates.begin(), result.portStates.end());
            answer.received = true;
            // Only an exact "MORE" leads to another request, and the next position advances by the
            // page size asked for, however many ports arrived.
            answer.more = result.responseStatus == "MORE";
            answer.step = target.pageSize;
            return answer;
        },
        "Work state search", target.deviceGuid, VANTEL_LOG_LOCATION);
}

} // namespace ostrel
