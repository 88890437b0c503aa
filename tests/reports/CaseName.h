#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

// The parameterised cases of these tests each carry a `name`. caseName gives
// it as the test's name, and the printer below prints it for the case: left
// to itself GoogleTest prints a case as its bytes, which then stand in every
// ctest name and change from build to build. A test file brings the printer
// in beside its cases with `using reportcases::operator<<;`.
namespace reportcases {

template <class Case>
concept NamedCase = std::convertible_to<decltype(Case::name), std::string_view>;

inline constexpr auto caseName = []<NamedCase Case>(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
};

template <NamedCase Case> std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

} // namespace reportcases
