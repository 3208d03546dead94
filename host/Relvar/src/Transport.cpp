#include "Relvar/Transport.h"

#include <mutex>
#include <utility>

namespace relvar {

namespace {

std::mutex& transportMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ITransport>& installedTransport()
{
    static std::shared_ptr<ITransport> transport;
    return transport;
}

} // namespace

void setTransport(std::shared_ptr<ITransport> transport)
{
    std::shared_ptr<ITransport> previous;
    {
        std::lock_guard<std::mutex> lock(transportMutex());
        previous = std::move(installedTransport());
        installedTransport() = std::move(transport);
    }
    // The previous transport is released outside the lock: its destructor
    // may be slow or may itself install a transport.
}

std::shared_ptr<ITransport> getTransport()
{
    std::lock_guard<std::mutex> lock(transportMutex());
    return installedTransport();
}

} // namespace relvar
