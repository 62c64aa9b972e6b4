// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportDialogData.h"
#include "gnuBridge.h"

#include <QStringList>

// Asks where and how to export the plot: the format follows the file
// name's extension and sets it when chosen; the units and the resolution
// are those of the format. What was asked last is remembered across runs.
class exportDialog : public exportDialogData
{
    Q_OBJECT

public:
    // formats: the names of the formats the installed gnuplot can write.
    explicit exportDialog(const QStringList &formats, QWidget *parent = nullptr);

    // What was asked for; the file as an absolute path.
    exportRequest request() const;

public slots:
    void browse() override;
    void fileEdited(const QString &text) override;
    void formatChosen(int index) override;
    void unitChosen(int index) override;
    void checkInput() override;
    // Asks before replacing a file that the save chooser has not asked
    // about, then remembers the answers.
    void accept() override;

private:
    const exportFormat::row &format() const;
    exportUnit unit() const;
    void showUnit(exportUnit unit, double width, double height);
    QString withExtension(const QString &file) const;
    void remember() const;

    exportUnit shownUnit = exportUnit::pixels;
    // The name the save chooser asked about replacing.
    QString confirmed;
};
