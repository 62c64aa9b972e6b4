// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitFigure.h"
#include "fitRequest.h"
#include "fitResult.h"
#include "fitState.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

// The Fit window's choices of what the fitted curve's figure shows
// besides the curve: a band, the residuals' panel, the results on the
// plot; kept as they change. The figure itself is drawn by the form's
// Plot, from what Use in Plot kept of the result.
class fitFigureChoices : public QWidget
{
    Q_OBJECT

public:
    fitFigureChoices(fitState &kept, QWidget *parent);
    // The kept choices shown.
    void takeKept();

    // What the figure is drawn from, of a result and the fit that made it.
    static QString figureOf(const fitResult &result, const fitRequest &request);
    // The fitted curve's figure as kept, with the figure's words in the
    // window's language.
    static fitFigure figure(const fitState &kept);

private:
    void keep();

    fitState &kept;
    QComboBox *bandBox = nullptr;
    QCheckBox *residualsCheck = nullptr;
    QCheckBox *resultsCheck = nullptr;
    QComboBox *notationBox = nullptr;
};
