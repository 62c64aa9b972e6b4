#include "sizeOp.h"

#include "gnuBridge.h"

#include <QLineEdit>

sizeOp::sizeOp(QWidget *parent, const char *name)
    : sizeOpData(parent, name)
{
    setWindowTitle(tr("Plot Size"));
}

sizeOp::~sizeOp() = default;

void sizeOp::setSize()
{
    bridge->setHorizSize(LineEdit_1->text().toStdString());
    bridge->setVertSize(LineEdit_2->text().toStdString());
    accept();
}
