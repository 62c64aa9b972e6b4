// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The text of a file that a load names, read only when it is what a file
// of commands is: a regular file (a link to one will do), of at most
// largest bytes. A named pipe, a device or a socket is not opened for
// reading in a way that could wait, and nothing larger is read.
class loadedFile
{
public:
    static constexpr std::size_t largest = std::size_t(1) << 20;
    static std::optional<std::string> read(const std::string &path, std::size_t most = largest);
};
