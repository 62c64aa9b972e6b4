#pragma once

#include "bridgeUser.h"
#include "rawGnuData.h"

// Hands the typed text, unchanged, to gnuplot.
class rawGnu : public rawGnuData, public bridgeUser
{
    Q_OBJECT

public:
    explicit rawGnu(QWidget *parent = nullptr, const char *name = nullptr);
    ~rawGnu() override;

public slots:
    void doCommand() override;
};
