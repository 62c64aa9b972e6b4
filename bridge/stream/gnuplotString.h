#pragma once

#include <string>

// Texts as gnuplot reads them between quotes.
class gnuplotString
{
public:
    // text as a gnuplot string constant that gnuplot reads back unchanged.
    static std::string quoted(const std::string &text);
};
