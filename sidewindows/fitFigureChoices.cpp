// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitFigureChoices.h"

#include "dialogWidgets.h"
#include "fitEvaluation.h"
#include "fitFigureText.h"
#include "fitResultText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Ties four widgets to the fitState it was given and turns a fit's result into the text from which
// the figure is later drawn. takeKept() carries the state into the widgets and keep() carries
// every change back. figureOf() writes the numbers of a fit as text, and figure() reads that text
// again and adds the choices as they are kept at that moment, so a changed choice needs no new
// fit.
struct choice {
    const char *word;
    const char *text;
};

// The word is stored in the state and compared in figure(), so it must stay the same in every
// language; only the text is translated. The first row is what an unknown word falls back to.
const choice bands[] = {
    {"none", QT_TRANSLATE_NOOP("fitFigureChoices", "None")},
    {"confidence", QT_TRANSLATE_NOOP("fitFigureChoices", "Confidence band (95 %)")},
    {"prediction", QT_TRANSLATE_NOOP("fitFigureChoices", "Prediction band (95 %)")},
};

const choice notations[] = {
    {"plusMinus", QT_TRANSLATE_NOOP("fitFigureChoices", "a = 3984 ± 22")},
    {"parentheses", QT_TRANSLATE_NOOP("fitFigureChoices", "a = 3.98(2)×10³")},
};

template <std::size_t count>
void fill(QComboBox *box, const choice (&rows)[count])
{
    for (const choice &c : rows)
        box->addItem(fitFigureChoices::tr(c.text), QString::fromLatin1(c.word));
}

void choose(QComboBox *box, const QString &word)
{
    // findData() gives -1 for a word that no row has, such as an empty one from a state never set,
    // and the first row is chosen then.
    const int index = box->findData(word);
    box->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

fitFigureChoices::fitFigureChoices(fitState &kept, QWidget *parent) : QWidget(parent), kept(kept)
{
    setObjectName("fitFigureChoices");
    bandBox = dialogWidgets::named(new QComboBox, "fitBandBox");
    fill(bandBox, bands);
    residualsCheck = dialogWidgets::named(new QCheckBox(tr("Residua&ls")), "fitResidualsCheck");
    resultsCheck = dialogWidgets::named(new QCheckBox(tr("Resul&ts on the plot")), "fitResultsCheck");
    notationBox = dialogWidgets::named(new QComboBox, "fitNotationBox");
    notationBox->setAccessibleName(tr("Notation of the results"));
    fill(notationBox, notations);

    auto *shown = new QHBoxLayout;
    shown->addWidget(residualsCheck);
    shown->addWidget(resultsCheck);
    shown->addWidget(notationBox);
    shown->addStretch();
    auto *rows = new QFormLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addRow(dialogWidgets::buddyLabel(tr("&Band:"), bandBox, "fitBandLabel"), bandBox);
    rows->addRow(dialogWidgets::named(new QLabel(tr("Figure:")), "fitFigureLabel"), shown);

    takeKept();
    connect(bandBox, &QComboBox::currentIndexChanged, this, &fitFigureChoices::keep);
    connect(residualsCheck, &QCheckBox::toggled, this, &fitFigureChoices::keep);
    connect(resultsCheck, &QCheckBox::toggled, this, &fitFigureChoices::keep);
    connect(notationBox, &QComboBox::currentIndexChanged, this, &fitFigureChoices::keep);
}

void fitFigureChoices::takeKept()
{
    // Without the blockers the first widget set would run keep(), which would overwrite the kept
    // values still to be read with what the other widgets showed before.
    const QSignalBlocker quietBand(bandBox), quietResiduals(residualsCheck), quietResults(resultsCheck),
        quietNotation(notationBox);
    choose(bandBox, kept.band);
    residualsCheck->setChecked(kept.residuals);
    // Empty and "none" both mean no results on the plot. The notation box then shows its first row
    // and is disabled.
    const bool results = !kept.resultsOnPlot.isEmpty() && kept.resultsOnPlot != "none";
    resultsCheck->setChecked(results);
    choose(notationBox, results ? kept.resultsOnPlot : QString());
    notationBox->setEnabled(results);
}

void fitFigureChoices::keep()
{
    kept.band = bandBox->currentData().toString();
    kept.residuals = residualsCheck->isChecked();
    // One field holds both the check and the notation, so unchecking replaces the kept notation
    // with "none". The box itself still shows it, and checking again brings it back.
    kept.resultsOnPlot = resultsCheck->isChecked() ? notationBox->currentData().toString() : QString("none");
    notationBox->setEnabled(resultsCheck->isChecked());
}

QString fitFigureChoices::figureOf(const fitResult &result, const fitRequest &request)
{
    fitFigure f;
    f.xVariable = request.xVariable;
    const std::size_t n = result.parameters.size();
    for (const fitResult::parameter &q : result.parameters) {
        f.names.push_back(q.name);
        f.values.push_back(q.value);
    }
    // A covariance is the correlation times both errors: 0.5 with errors 2 and 3 gives 3. The
    // values are stored row by row, so the pair i, j is found at i * n + j.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            f.covariance.push_back(result.correlation(i, j) * result.parameters[i].error * result.parameters[j].error);
    f.t = result.t;
    f.scatter = result.newPointVariance;
    f.xLow = result.xLow;
    f.xHigh = result.xHigh;
    f.dataFile = request.dataFile;
    f.skip = request.skip;
    // A request without columns is taken as "1:2". A single column "2" becomes "0" and "2" below.
    f.columns = fitEvaluation::pieces(request.columns.empty() ? "1:2" : request.columns);
    // One column is Y against the row number, as gnuplot reads it.
    if (f.columns.size() == 1)
        f.columns.insert(f.columns.begin(), "0");
    f.weighted = request.yErrors;
    return QString::fromStdString(fitFigureText::of(f));
}

fitFigure fitFigureChoices::figure(const fitState &kept)
{
    fitFigure f;
    // When the kept text cannot be read, an empty figure is returned rather than f, which may be
    // partly filled.
    if (!fitFigureText::take(kept.figure.toStdString(), f))
        return fitFigure();
    f.model = kept.curve.toStdString();
    // Any other word, the empty one included, means no band.
    f.bandKind = kept.band == "confidence"   ? fitFigure::band::confidence
                 : kept.band == "prediction" ? fitFigure::band::prediction
                                             : fitFigure::band::none;
    f.residuals = kept.residuals;
    const bool parentheses = kept.resultsOnPlot == "parentheses";
    // The square root of a diagonal element gives back the parameter's error, as its correlation
    // with itself is 1. With three parameters the second one's element is at 1 * 3 + 1 = 4, which
    // relies on the order figureOf() wrote.
    if (parentheses || kept.resultsOnPlot == "plusMinus")
        for (std::size_t i = 0; i < f.names.size(); ++i)
            f.results.push_back(fitResultText::line(f.names[i], f.values[i],
                                                    std::sqrt(f.covariance[i * f.names.size() + i]),
                                                    parentheses ? fitResultText::notation::parentheses
                                                                : fitResultText::notation::plusMinus));
    // The title is set even without a band, and is then the confidence band's.
    f.bandTitle = (f.bandKind == fitFigure::band::prediction ? tr("95 % prediction band") : tr("95 % confidence band"))
                      .toStdString();
    f.residualsLabel = (f.weighted ? tr("Weighted residuals") : tr("Residuals")).toStdString();
    return f;
}
