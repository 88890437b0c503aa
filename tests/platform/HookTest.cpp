/*
 * Tests Hook, a callable that runs its standard function until replace installs another one.
 * replace returns the function it displaced, and replace with nullptr brings the standard back.
 * ScopedHook installs a fake for one scope and then restores whatever was there before.
 */
#include "platform/Hook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string standard(int n)
{
    return "standard " + std::to_string(n);
}

TEST(Hook, ReplaceGivesBackThePreviousAndEmptyRestoresTheStandard)
{
    Hook<std::string(int)> hook(standard);
    EXPECT_EQ(hook(1), "standard 1");

    auto previous = hook.replace([](int n) { return "fake " + std::to_string(n); });
    EXPECT_EQ(hook(2), "fake 2");
    EXPECT_EQ(previous(3), "standard 3");

    hook.replace(nullptr);
    EXPECT_EQ(hook(4), "standard 4");
}

TEST(Hook, AScopedFakeIsUndoneAtTheEndOfItsScope)
{
    Hook<std::string(int)> hook(standard);
    hook.replace([](int) { return std::string("outer"); });
    {
        ScopedHook scoped(hook, [](int) { return std::string("inner"); });
        EXPECT_EQ(hook(0), "inner");
    }
    EXPECT_EQ(hook(0), "outer");
}

} // namespace
