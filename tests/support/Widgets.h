#pragma once

// Helpers of the widget suites: the request lines the pages send, a device
// record as the host hands it to a page, and named children of a form.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <string>

#include "Talora/Device.h"

namespace ostrel_test {

// The line the status query goes out with.
extern const char* const kStatusLine;
extern const char* const kPoeCapLine;
extern const char* const kPanelLine;

// A device record as the host would hand it to a page.
std::shared_ptr<talora::IAbstractDevice> makeDevice(const std::string& guid, int category, int protocol,
                                                    const std::string& name = "Test device");

// The named child of a form; fails the test when there is none.
template <class T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace ostrel_test
