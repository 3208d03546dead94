// Linked into the widget suites: every test reads English texts, also when
// it runs alone.

#include <gtest/gtest.h>

#include <QApplication>

#include "HostResources/HostResources.h"

namespace {

class EnglishEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(HostResources::installEnglishTranslation(qApp)); }
};

const ::testing::Environment* const kEnglish = ::testing::AddGlobalTestEnvironment(new EnglishEnvironment);

} // namespace
