// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bridgeUser.h"
#include "dataFileDialogData.h"
#include "gnuBridge.h"

#include <QString>

// Shows how the bridge's data file will be read and plotted, and stores
// the user's choices in the bridge on OK; Cancel changes nothing.
class dataFileDialog : public dataFileDialogData, public bridgeUser
{
    Q_OBJECT

public:
    explicit dataFileDialog(QWidget *parent = nullptr);

    // Reads the start of the bridge's data file with its choices.
    void start();
    // The choices as the controls show them.
    dataFileOptions chosen() const;

    void accept() override;

private:
    // Reads the file again with the reading choices and refills the columns.
    void reread();
    void fillColumns(const dataFileOptions &choices);
    void fillPreview();
    QString statusText() const;

    std::string fileName;
    bool threeD = false;
    dataFileLayout file;
};
