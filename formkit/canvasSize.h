// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QLineEdit;

// The terminal option " size H,V" for the sizes typed in the two fields,
// or nothing when either is empty (gnuplot's default canvas then).
std::string canvasSize(const QLineEdit *horizontal, const QLineEdit *vertical);
