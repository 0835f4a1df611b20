#include <gtest/gtest.h>

#include "engine/card.h"

TEST(Card, Decodes) { EXPECT_EQ(mukur3::cardMonth(5), 0); }
