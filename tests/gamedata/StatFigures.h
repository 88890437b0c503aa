#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

// One figure of a line (a statistics line, a team summary, a red-zone line)
// and the value a test expects in it. A list of them stands in for a chain of
// field checks; a failure names the field.
template <class Line> struct Figure {
    template <class T>
    Figure(const char* field, T Line::*member, int64_t expected)
        : field(field), expected(expected), read([member](const Line& line) { return int64_t{line.*member}; })
    {
    }

    const char* field;
    int64_t expected;
    std::function<int64_t(const Line&)> read;
};

template <class Line> using Figures = std::vector<Figure<Line>>;

template <class Line> void expectFigures(const Line& line, const Figures<std::type_identity_t<Line>>& figures)
{
    for (const Figure<Line>& figure : figures)
        EXPECT_EQ(figure.read(line), figure.expected) << figure.field;
}
