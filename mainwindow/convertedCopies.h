#pragma once

#include "dataFileHead.h"
#include "dataFileLayout.h"

#include <QObject>
#include <QString>

#include <map>
#include <string>
#include <utility>

// Copies of data files that gnuplot would read wrong, converted as their
// layout asks (line feeds for carriage returns alone, Latin-1 text in
// UTF-8): one copy per file and conversion in the cache location, kept
// while the file and the copy stay as they were and made again once
// either changed, removed when this ends.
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
    struct made {
        std::string copy;
        // The original as it was before it was read.
        dataFileHead::stamp original;
        // The copy as it was written.
        dataFileHead::stamp written;
        // The original was last written in an earlier tick than its copy:
        // one written again within the tick it was read in could keep its
        // stamp.
        bool settled = false;
    };
    // The original's absolute path and the conversion, as bits.
    using key = std::pair<std::string, int>;
    std::map<key, made> copies;
};
