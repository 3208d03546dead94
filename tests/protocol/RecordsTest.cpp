/*
 * Checks that a default-made capability record has a switchPriority of -1.
 */
#include <gtest/gtest.h>
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
TEST(Records, Placeholder) { protocol::SwitchCapabilities c; EXPECT_EQ(c.switchPriority, -1); }
