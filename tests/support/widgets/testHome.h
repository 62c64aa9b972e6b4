// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// A HOME and XDG_CONFIG_HOME of the test's own, set before the
// application exists, so that no setting reaches the user's or another
// test's; the application named as Tabor's main names it.
class testHome
{
public:
    testHome();
    QString path() const { return dir.path(); }
    // The settings file Tabor uses, once the application is named.
    static QString settingsFile();
    static void nameApplication();

private:
    QTemporaryDir dir;
};

#define TABOR_TEST_MAIN(TestObject)                                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        testHome home;                                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        testHome::nameApplication();                                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
