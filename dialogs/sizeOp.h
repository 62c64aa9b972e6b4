#pragma once

#include "sizeOpData.h"

class gnuBridge;

// Stores the two sizes, as typed, as the scale of the next plot.
class sizeOp : public sizeOpData
{
    Q_OBJECT

public:
    explicit sizeOp(QWidget *parent = nullptr, const char *name = nullptr);
    ~sizeOp() override;

    void setGnuBridge(gnuBridge *bridge);

public slots:
    void setSize() override;

private:
    gnuBridge *bridge = nullptr;
};
