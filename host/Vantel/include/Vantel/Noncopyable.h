#pragma once

namespace Vantel {

// Base of classes whose objects must never be copied or assigned
// (singletons, owners of handles).
class CNoncopyable
{
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

} // namespace Vantel
