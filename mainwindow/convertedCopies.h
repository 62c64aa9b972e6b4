#pragma once

#include "dataFileLayout.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <string>

// Copies of data files that gnuplot would read wrong, converted as their
// layout asks (line feeds for carriage returns alone, Latin-1 text in
// UTF-8): one copy per file in the cache location, made again at each
// call, removed when this ends.
class convertedCopies : public QObject
{
    Q_OBJECT

public:
    explicit convertedCopies(QObject *parent = nullptr);
    ~convertedCopies() override;

    // The copy's path, or empty when the file is larger than
    // dataFileLayout::copyLimit or cannot be read or copied.
    std::string copyOf(const std::string &path, const dataFileLayout::conversion &what);

private:
    // Each original's absolute path with its copy.
    QHash<QString, QString> copies;
};
