#pragma once

#include "psOptData.h"

class gnuBridge;

// Builds "postscript default", or "postscript <mode> <colour> <dashes>
// '<font>' <font size> [size <h>,<v>]", and stores it as the bridge's
// terminal.
class psOpt : public psOptData
{
    Q_OBJECT

public:
    explicit psOpt(QWidget *parent = nullptr, const char *name = nullptr);
    ~psOpt() override;

    void setGnuBridge(gnuBridge *bridge);

public slots:
    void setTerm() override;

private:
    gnuBridge *bridge = nullptr;
};
