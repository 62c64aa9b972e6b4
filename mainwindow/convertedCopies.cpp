#include "convertedCopies.h"

#include "dataFileLayout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

convertedCopies::convertedCopies(QObject *parent)
    : QObject(parent)
{
}

convertedCopies::~convertedCopies()
{
    for (const QString &copy : std::as_const(copies))
        QFile::remove(copy);
}

std::string convertedCopies::copyOf(const std::string &path)
{
    const QString original = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    QFile in(original);
    if (!in.open(QIODevice::ReadOnly) || in.size() > dataFileLayout::copyLimit)
        return std::string();
    QByteArray text = in.read(dataFileLayout::copyLimit + 1);
    if (text.size() > dataFileLayout::copyLimit)
        return std::string();
    // A CR LF further on stays one line end.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/converted";
    // One copy for each file, named so that two files of one name differ.
    const QString hash = QCryptographicHash::hash(original.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString copy = folder + "/" + hash + "-" + QFileInfo(original).fileName();
    QSaveFile out(copy);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return std::string();
    copies.insert(original, copy);
    return copy.toStdString();
}
