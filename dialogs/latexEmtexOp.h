#pragma once

#include "latexEmtexOpData.h"

#include <string>

class gnuBridge;

// Builds "<terminal> <font> [<size>]" for latex or emtex and stores it
// as the bridge's terminal.
class latexEmtexOp : public latexEmtexOpData
{
    Q_OBJECT

public:
    explicit latexEmtexOp(QWidget *parent = nullptr, const char *name = nullptr);
    ~latexEmtexOp() override;

    void setTermType(std::string name);
    void setGnuBridge(gnuBridge *bridge);

public slots:
    void setTerm() override;

private:
    gnuBridge *bridge = nullptr;
    std::string termType;
};
