#pragma once

#include "rawGnuData.h"

class gnuBridge;

// Hands the typed text, unchanged, to gnuplot.
class rawGnu : public rawGnuData
{
    Q_OBJECT

public:
    explicit rawGnu(QWidget *parent = nullptr, const char *name = nullptr);
    ~rawGnu() override;

    void setGnuBridge(gnuBridge *bridge);

public slots:
    void doCommand() override;

private:
    gnuBridge *bridge = nullptr;
};
