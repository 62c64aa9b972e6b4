#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <string>

// Copies of data files whose lines end in a carriage return alone, with
// line feeds, which gnuplot needs: one copy per file in the cache
// location, made again at each call, removed when this ends.
class convertedCopies : public QObject
{
    Q_OBJECT

public:
    explicit convertedCopies(QObject *parent = nullptr);
    ~convertedCopies() override;

    // The copy's path, or empty when the file is larger than
    // dataFileLayout::copyLimit or cannot be read or copied.
    std::string copyOf(const std::string &path);

private:
    // Each original's absolute path with its copy.
    QHash<QString, QString> copies;
};
