// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt Test's QTRY_ macros, which wait in steps of 50 ms however soon what
// they wait for holds, waiting 5 ms at a time: a test that waits for
// many answers of gnuplot's waits for each about as long as it takes.
// Qt 6.4's own definition with the shorter step.
#include <QtTest>

#undef QTRY_IMPL
// clang-format off
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_step = 5; \
    const int qt_test_timeoutValue = timeout; \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
// clang-format on
