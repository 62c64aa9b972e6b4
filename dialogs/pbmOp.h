#pragma once

#include "pbmOpData.h"

class gnuBridge;

// Builds "pbm <font size> <colour mode> [size <h>,<v>]" and stores it as
// the bridge's terminal.
class pbmOp : public pbmOpData
{
    Q_OBJECT

public:
    explicit pbmOp(QWidget *parent = nullptr, const char *name = nullptr);
    ~pbmOp() override;

    void setGnuBridge(gnuBridge *bridge);

public slots:
    void setTerm() override;

private:
    gnuBridge *bridge = nullptr;
};
