#include "convertedCopies.h"

#include "dataFileText.h"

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

std::string convertedCopies::copyOf(const std::string &path, const dataFileLayout::conversion &what)
{
    const QString original = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    QFile in(original);
    if (!in.open(QIODevice::ReadOnly) || in.size() > dataFileLayout::copyLimit)
        return std::string();
    const QByteArray bytes = in.read(dataFileLayout::copyLimit + 1);
    if (bytes.size() > dataFileLayout::copyLimit)
        return std::string();
    const std::string text =
        dataFileText::converted(std::string_view(bytes.constData(), std::size_t(bytes.size())), what);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/converted";
    // One copy for each file, named so that two files of one name differ.
    const QString hash = QCryptographicHash::hash(original.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString copy = folder + "/" + hash + "-" + QFileInfo(original).fileName();
    QSaveFile out(copy);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.commit())
        return std::string();
    copies.insert(original, copy);
    return copy.toStdString();
}
