#include "common/GalList.h"

#include <gtest/gtest.h>

TEST(GalList, GrowsInStepsOfFifty)
{
    GalList<std::string> list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.item(0), nullptr);
    for (int i = 0; i < 50; ++i)
        list.add("x");
    EXPECT_EQ(list.capacity(), 50);
    list.add("y");
    EXPECT_EQ(list.capacity(), 100);
    EXPECT_EQ(*list.item(50), "y");
    EXPECT_EQ(list.item(-1), nullptr);
    EXPECT_EQ(list.item(51), nullptr);
}
