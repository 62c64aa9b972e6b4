// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitEnding.h"
#include "fitPoissonCheck.h"
#include "fitPolish.h"
#include "fitReport.h"
#include "fitResult.h"
#include "fitState.h"
#include "gnuBridge.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLayout;
class fitFigureChoices;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class messageConsole;

// Fit: a model with its parameters fitted to the form's data by gnuplot's
// fit, beside the main window. The fit runs while the window and the form
// stay usable; what gnuplot says of it comes here, not to the Messages
// window, which gets the result as one block.
class fitWindow : public QDialog
{
    Q_OBJECT

public:
    // kept: where the model, the start values and the fitted curve live
    // with the form.
    fitWindow(gnuBridge *bridge, messageConsole *console, fitState &kept, QWidget *parent);
    ~fitWindow() override;

    // Takes the form's function (when it has parameters), data and X
    // range as the bridge holds them, and shows the window.
    void showFor(const plotSettings &form);
    // Every report of the bridge passes here before the console: what a
    // running fit says is taken out of gnuplot's standard error.
    std::string filter(gnuBridge::report kind, const std::string &text);
    // The form's Variable X changed: the model is read in it now.
    void followXVariable(const QString &name);
    // The choices in kept back in the window (after a session, New, Undo).
    void takeKept();

signals:
    // Use in Plot: the fitted curve is in kept; the form's function is to
    // become it, and, for several curves fitted at once, each further
    // curve's own fitted curve a function curve beside it.
    void useInPlot(const QString &model, const QStringList &further = QStringList());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct parameterRow {
        std::string name;
        // The model's own name; name is base_1, base_2, ... where the
        // parameter is fitted per curve.
        std::string base;
        QString start;
        bool fixed = false;
        QString low;
        QString high;
        std::optional<fitResult::parameter> fitted;
    };

    // What filter takes out for the Poisson check, a stopped polish, the
    // polish and gnuplot's fit.
    std::string checkFiltered(gnuBridge::report kind, const std::string &text);
    std::string abandonedFiltered(gnuBridge::report kind, const std::string &text);
    std::string polishFiltered(gnuBridge::report kind, const std::string &text);
    std::string fitFiltered(gnuBridge::report kind, const std::string &text);
    void build();
    QLayout *buildChoices();
    void buildTable();
    QLayout *buildButtons();
    void connectWidgets();
    // An added data curve as the form's own file, for its reading.
    plotSettings curveAsForm(std::size_t index) const;
    // The chosen data's columns, as its error column.
    void offerErrorColumns();
    // An error column chosen by the user sets the weights that use it.
    void errorChosen();
    void showXVariable();
    // Why the model cannot be fitted in the X variable; empty when it can.
    QString xProblem() const;
    QString dataText(const plotSettings &file, int y, int x) const;
    void modelEdited();
    // The rows of the model's parameters, each per-curve one once a curve.
    std::vector<parameterRow> rowsOfModel();
    // Several curves: the box's entry chosen, the dialog that ticks them,
    // whether they are what is fitted, and the fit of them.
    void dataChosen();
    void chooseCurves();
    bool several() const;
    void sharedChanged();
    std::vector<std::string> perCurveList() const;
    void fillTable();
    void readTable();
    void startFit();
    void runFit(const std::vector<fitRequest::parameter> &starts);
    void runSeveral(const fitRequest &one, const QString &weights, int errors);
    // Sends request with the next serial; false, with why, when there is
    // nothing to fit.
    bool sendFit(fitRequest request);
    // Poisson weights: gnuplot counts the points with y <= 0 first.
    void poissonChecked();
    void stop();
    void finished();
    // After gnuplot's fit: Tabor's polish of its answer, or its own search
    // from the start values and then the polish, the model evaluated by
    // gnuplot one set of evaluations at a time.
    void beginPolish(std::unique_ptr<fitReport> result, bool restartLower);
    void polishStep();
    void concluded();
    void concludeWith(const fitResult &figures);
    void showResult(const fitResult &figures, const fitEnding &ending);
    QString endingText(const fitEnding &ending) const;
    // A number of the result in the window's language.
    QString shown(const std::string &number) const;
    void showCorrelations();
    void use();
    void setRunning(bool running);
    // The window's choices into kept; the last result apart.
    void keep();
    void keepResult();
    void takeRows();
    void choose(QComboBox *box, const QVariant &data);
    std::vector<fitRequest::parameter> starts() const;

    gnuBridge *bridge;
    messageConsole *console;
    fitState &kept;
    plotSettings form;
    QLineEdit *modelEdit = nullptr;
    QPushButton *presetsButton = nullptr;
    QComboBox *dataBox = nullptr;
    QComboBox *errorBox = nullptr;
    QComboBox *weightsBox = nullptr;
    QLabel *xVariableLabel = nullptr;
    QLineEdit *rangeStartEdit = nullptr;
    QLineEdit *rangeEndEdit = nullptr;
    QTableWidget *table = nullptr;
    QLabel *progressLabel = nullptr;
    QPlainTextEdit *resultView = nullptr;
    QPushButton *fitButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *correlationsButton = nullptr;
    QPushButton *useButton = nullptr;
    fitFigureChoices *figureChoices = nullptr;

    std::vector<parameterRow> rows;
    // The data box's entries fitted at once, and the model's parameters
    // fitted per curve among them.
    std::vector<int> chosenCurves;
    // What the last fit of several curves fitted: its per-curve names and
    // how many curves (0: one curve).
    std::vector<std::string> fittedPerCurve;
    std::size_t fittedCurves = 0;
    std::set<std::string> perCurve;
    int lastDataIndex = 0;
    // Every row the model has had, by name: a name typed again gets its
    // start, bounds and fixed mark back.
    std::map<std::string, parameterRow> remembered;
    bool taking = false;
    // The fit that waits for the Poisson check.
    std::unique_ptr<fitPoissonCheck> checking;
    fitRequest checkedRequest;
    std::string checkedData;
    // The request as the user gave it, before bounds change its variables.
    fitRequest userRequest;
    // Last fitted values by name, the start of a parameter left empty.
    std::map<std::string, double> lastFitted;
    std::unique_ptr<fitReport> running;
    fitRequest runningRequest;
    // A converged fit is fitted once more from its result.
    std::unique_ptr<fitReport> firstPass;
    std::unique_ptr<fitReport> lastResult;
    std::unique_ptr<fitPolish> polishing;
    fitEnding::facts polishFacts;
    // A polish that was stopped: what gnuplot still prints of its
    // evaluation is taken out until the stop is done.
    std::unique_ptr<fitPolish> abandoned;
    std::optional<fitResult> lastFigures;
    std::optional<fitEnding> lastEnding;
    int evaluations = 0;
    std::string lastModel;
    std::string lastData;
    int serial = 0;
    // The starts the user gave, which a failed fit goes back to, and as
    // gnuplot fits them (bounded ones in their inner variables).
    std::vector<fitRequest::parameter> userStarts;
    std::vector<fitRequest::parameter> innerStarts;
    bool stopAsked = false;
    bool interrupted = false;
    bool resultsAsked = false;
};
