/*
 * Finds files built into the executable by name and turns them into text or pixels. Both decoders
 * fetch their bytes through LoadResource. A missing or undecodable file ends in ResourceFailure,
 * which does not return, so callers have no error result to check.
 */
#include "platform/resources.h"

#include <QImage>
#include <QStringDecoder>
#include <QtEndian>
#include <cstring>

#include "platform/embedded_files.h"
#include "platform/fatal.h"

namespace platform {
namespace {

// Qt accepts a bitmap whose last rows are missing; the length in its header gives it away.
bool IsWholeBitmap(std::string_view bytes) {
    constexpr std::size_t lengthAt = 2;
    return bytes.size() >= lengthAt + sizeof(quint32) &&
           qFromLittleEndian<quint32>(&bytes[lengthAt]) == bytes.size();
}

Surface ToSurface(const QImage& image) {
    // This format has four bytes to a pixel and a set top byte, as Colour does, so its rows have
    // no padding and one copy fills the surface.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(pixels.width(), pixels.height(), Black);
    std::memcpy(surface.Row(0), pixels.constBits(), static_cast<std::size_t>(pixels.sizeInBytes()));
    return surface;
}

}  // namespace

std::string_view LoadResource(std::string_view name) {
    for (const EmbeddedFile& file : EmbeddedFiles()) {
        if (file.Name == name) return file.Bytes;
    }
    ResourceFailure(name, "missing");
}

std::u16string LoadStringResource(int number) {
    const std::string name = std::to_string(number) + ".txt";
    // Stateless makes a character cut short at the end an error.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens only on conversion to a QString, so hasError tells nothing before that.
    const QString text = decode(QByteArrayView(LoadResource(name)));
    if (decode.hasError()) ResourceFailure(name, "not UTF-8 text");
    return text.toStdU16String();
}

Surface LoadBitmapResource(std::string_view name) {
    const std::string_view bytes = LoadResource(name);
    const QImage image = QImage::fromData(QByteArrayView(bytes), "BMP");
    if (image.isNull() || !IsWholeBitmap(bytes)) ResourceFailure(name, "not a readable bitmap");
    return ToSurface(image);
}

void ResourceFailure(std::string_view name, std::string_view problem) {
    Fatal("resource " + std::string(name) + ": " + std::string(problem));
}

}  // namespace platform
