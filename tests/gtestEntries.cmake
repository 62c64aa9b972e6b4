# SPDX-FileCopyrightText: 2027 the Tabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by ctest before it runs: the ctest entries of one GoogleTest
# executable, one per test suite, or per `chunk` tests of a suite when
# chunk is above 0, each running its tests in one process through
# --gtest_filter. A process per test would spend more in ctest's own
# loop than in most tests. The entries are listed again from
# --gtest_list_tests whenever the executable is newer than the list.
# Set by the includer: target, executable, entries, chunk, workingDir,
# properties (the arguments of set_tests_properties after PROPERTIES),
# costs (entry=seconds of those known to take long) and includer, its own
# path.

if(NOT EXISTS "${executable}")
    add_test("${target}_NOT_BUILT" "${target}_NOT_BUILT")
    return()
endif()

if(NOT EXISTS "${entries}" OR NOT "${entries}" IS_NEWER_THAN "${executable}"
   OR NOT "${entries}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}" OR NOT "${entries}" IS_NEWER_THAN "${includer}")
    execute_process(COMMAND "${executable}" --gtest_list_tests
                    WORKING_DIRECTORY "${workingDir}" TIMEOUT 30
                    OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR "${executable} --gtest_list_tests failed (${listed}):\n${listing}")
    endif()

    # "Suite." lines, each followed by its "  test" lines; a parameter's
    # value follows as "  # GetParam() = ...".
    set(text "")
    set(suites "")
    # The brackets and semicolons of a value would join or split the lines.
    string(REGEX REPLACE "[][;]" " " listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "  #.*" "" line "${line}")
        if(line MATCHES "^([^ ].*)\\.$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
            set("tests_${suite}" "")
        elseif(line MATCHES "^  ([^ ]+)$")
            list(APPEND "tests_${suite}" "${suite}.${CMAKE_MATCH_1}")
        endif()
    endforeach()

    if(NOT suites)
        # A command that does not exist: an entry that fails.
        string(APPEND text "add_test([==[${target}_LISTS_NO_TESTS]==] [==[${target}_LISTS_NO_TESTS]==])\n")
    endif()
    foreach(suite IN LISTS suites)
        set(tests ${tests_${suite}})
        list(LENGTH tests count)
        if(chunk LESS_EQUAL 0 OR count LESS_EQUAL chunk)
            set(parts 1)
        else()
            math(EXPR parts "(${count} + ${chunk} - 1) / ${chunk}")
        endif()
        math(EXPR size "(${count} + ${parts} - 1) / ${parts}")
        foreach(part RANGE 1 ${parts})
            if(parts EQUAL 1)
                set(name "${suite}")
                set(filter "${suite}.*")
            else()
                math(EXPR first "(${part} - 1) * ${size}")
                list(SUBLIST tests ${first} ${size} partTests)
                list(JOIN partTests ":" filter)
                # A test alone is named as itself.
                if(size EQUAL 1)
                    set(name "${filter}")
                else()
                    set(name "${suite}.part${part}")
                endif()
            endif()
            # Without the times of an earlier run, ctest starts the entries
            # of the most tests against the real gnuplot first: 0.2 s each.
            set(cost "")
            if(chunk GREATER 0)
                set(tested ${count})
                if(parts GREATER 1)
                    list(LENGTH partTests tested)
                endif()
                math(EXPR seconds "${tested} / 5")
                math(EXPR tenths "${tested} * 2 % 10")
                set(cost " COST ${seconds}.${tenths}")
            endif()
            foreach(known IN LISTS costs)
                if(known MATCHES "^(.*)=([0-9.]+)$" AND CMAKE_MATCH_1 STREQUAL name)
                    set(cost " COST ${CMAKE_MATCH_2}")
                endif()
            endforeach()
            string(APPEND text "add_test([==[${name}]==] [==[${executable}]==] [==[--gtest_filter=${filter}]==])\n"
                               "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${workingDir}]==]"
                               " ${properties}${cost})\n")
        endforeach()
    endforeach()
    file(WRITE "${entries}" "${text}")
endif()
include("${entries}")
