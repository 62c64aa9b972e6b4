/*
 * Writes converted copies of data files into the cache folder and hands out their paths. copyOf()
 * compares the present stamps of the original and the copy with those recorded at the last
 * conversion, and reuses the copy only if both match and the record is settled; otherwise it
 * reads, converts and writes anew. The same map tells the destructor which files to remove.
 */
#include "convertedCopies.h"

#include "dataFileText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

int bitsOf(const dataFileLayout::conversion &what)
{
    // One bit for each choice keeps the keys apart: line feeds alone give 1, UTF-8 alone 2, both
    // 3.
    return (what.lineFeeds ? 1 : 0) | (what.toUtf8 ? 2 : 0);
}

} // namespace

convertedCopies::convertedCopies(QObject *parent)
    : QObject(parent)
{
}

convertedCopies::~convertedCopies()
{
    for (const auto &[original, kept] : copies)
        QFile::remove(QFile::decodeName(kept.copy.c_str()));
}

std::string convertedCopies::copyOf(const std::string &path, const dataFileLayout::conversion &what)
{
    const QString original = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const key asked{QFile::encodeName(original).toStdString(), bitsOf(what)};
    // Taken before the bytes are read: a change while they are read shows
    // at the next call.
    const dataFileHead::stamp now = dataFileHead::stampOf(asked.first);
    auto kept = copies.find(asked);
    if (kept != copies.end() && kept->second.settled && kept->second.original == now &&
        dataFileHead::stampOf(kept->second.copy) == kept->second.written)
        return kept->second.copy;
    if (kept != copies.end()) {
        // The outdated copy and its record go first, so that a failure further down leaves no old
        // path to hand out.
        QFile::remove(QFile::decodeName(kept->second.copy.c_str()));
        copies.erase(kept);
    }
    if (!now.exists || now.size > std::uintmax_t(dataFileLayout::copyLimit))
        return std::string();
    QFile in(original);
    if (!in.open(QIODevice::ReadOnly))
        return std::string();
    // One byte beyond the limit shows a file that has grown since its size was taken.
    const QByteArray bytes = in.read(dataFileLayout::copyLimit + 1);
    if (bytes.size() > dataFileLayout::copyLimit)
        return std::string();
    const std::string text =
        dataFileText::converted(std::string_view(bytes.constData(), std::size_t(bytes.size())), what);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/converted";
    // One copy for each file and conversion, named so that two files of
    // one name differ.
    const QString hash =
        QCryptographicHash::hash(original.toUtf8() + '\0' + QByteArray::number(asked.second), QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    const QString copy = folder + "/" + hash + "-" + QFileInfo(original).fileName();
    QSaveFile out(copy);
    // QSaveFile puts the file in place only at commit(), so a failed write leaves no half copy.
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.commit())
        return std::string();
    made m;
    m.copy = QFile::encodeName(copy).toStdString();
    m.original = now;
    m.written = dataFileHead::stampOf(m.copy);
    // An unsettled copy is still returned now, but the next call makes it again.
    m.settled = m.written.exists && now.modifiedNs < m.written.modifiedNs;
    return copies.insert_or_assign(asked, m).first->second.copy;
}
