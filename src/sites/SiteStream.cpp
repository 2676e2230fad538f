/*
 * Writes and reads the tagged value stream. The writer appends a tag byte and a little-endian
 * payload to one growing buffer. The reader walks the same bytes with a position, checking each
 * tag and, through Take and ReadRaw, that the payload fits. A failed read restores the position
 * where the value began and records the reason with Fail. Values must therefore be read in the
 * order they were written, with each list opened by ReadListBegin and drained with an AtListEnd
 * loop.
 */
#include "sites/SiteStream.h"

#include "model/TextFile.h"

#include <QtEndian>

#include <cstring>

namespace skelmar {

// Converted to little-endian first so the bytes are the same on any host.
template <typename T> void TqsSiteStreamWriter::Append(T value)
{
    const T little = qToLittleEndian(value);
    m_bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void TqsSiteStreamWriter::WriteInteger(std::int32_t value)
{
    // For example, 100 takes 2 bytes (tag plus one), 1000 takes 3 and 70000 takes 5.
    if (value >= -128 && value <= 127) {
        m_bytes.append(char(vtInt8));
        Append(std::int8_t(value));
    } else if (value >= -32768 && value <= 32767) {
        m_bytes.append(char(vtInt16));
        Append(std::int16_t(value));
    } else {
        m_bytes.append(char(vtInt32));
        Append(value);
    }
}

void TqsSiteStreamWriter::WriteString(const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    // Measured in UTF-8 bytes, not characters: up to 255 bytes fit the one-byte length.
    if (bytes.size() < 256) {
        m_bytes.append(char(vtString));
        m_bytes.append(char(std::uint8_t(bytes.size())));
    } else {
        m_bytes.append(char(vtLongString));
        Append(std::int32_t(bytes.size()));
    }
    m_bytes.append(bytes);
}

void TqsSiteStreamWriter::WriteBool(bool value)
{
    m_bytes.append(char(value ? vtTrue : vtFalse));
}

void TqsSiteStreamWriter::WriteDateTime(double value)
{
    m_bytes.append(char(vtDateTime));
    // The double's bit pattern is copied into an integer so it can be byte-swapped; ReadDateTime
    // copies it back.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Append(bits);
}

void TqsSiteStreamWriter::WriteListBegin()
{
    m_bytes.append(char(vtStartOfList));
}

void TqsSiteStreamWriter::WriteListEnd()
{
    m_bytes.append(char(vtEndOfList));
}

bool TqsSiteStreamReader::Fail(const char *what)
{
    // The read functions rewind before calling this, so the offset is where the failed value
    // starts.
    m_error = QStringLiteral("%1 expected at byte %2").arg(QLatin1String(what)).arg(m_pos);
    return false;
}

bool TqsSiteStreamReader::Take(qsizetype count, const char **data)
{
    // Negative counts, such as a corrupt long-string length, are refused. Comparing against the
    // remaining size avoids overflowing m_pos + count.
    if (count < 0 || m_bytes.size() - m_pos < count)
        return false;
    *data = m_bytes.constData() + m_pos;
    m_pos += count;
    return true;
}

template <typename T> bool TqsSiteStreamReader::ReadRaw(T *value)
{
    const char *data = nullptr;
    if (!Take(sizeof(T), &data))
        return false;
    *value = qFromLittleEndian<T>(data);
    return true;
}

bool TqsSiteStreamReader::ReadInteger(std::int32_t *value)
{
    // Kept so that a failure leaves the reader on the tag, unconsumed.
    const qsizetype start = m_pos;
    if (AtEnd())
        return Fail("an integer");
    const auto tag = std::uint8_t(m_bytes.at(m_pos++));
    bool ok = false;
    if (tag == vtInt8) {
        std::int8_t v = 0;
        ok = ReadRaw(&v);
        *value = v;
    } else if (tag == vtInt16) {
        std::int16_t v = 0;
        ok = ReadRaw(&v);
        *value = v;
    } else if (tag == vtInt32) {
        ok = ReadRaw(value);
    }
    if (!ok) {
        m_pos = start;
        return Fail("an integer");
    }
    return true;
}

bool TqsSiteStreamReader::ReadString(QString *value)
{
    const qsizetype start = m_pos;
    if (AtEnd())
        return Fail("a string");
    const auto tag = std::uint8_t(m_bytes.at(m_pos++));
    // -1 stands for an unknown tag or a cut-off length field.
    qsizetype length = -1;
    if (tag == vtString) {
        std::uint8_t n = 0;
        if (ReadRaw(&n))
            length = n;
    } else if (tag == vtLongString) {
        std::int32_t n = 0;
        if (ReadRaw(&n))
            length = n;
    }
    const char *data = nullptr;
    if (length < 0 || !Take(length, &data)) {
        m_pos = start;
        return Fail("a string");
    }
    // Bytes that are not valid UTF-8 are taken as Windows-1252.
    const QByteArray bytes(data, length);
    *value = IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
    return true;
}

bool TqsSiteStreamReader::ReadBool(bool *value)
{
    if (AtEnd())
        return Fail("a Boolean");
    // The tag is only peeked at, and consumed once it is known to be a Boolean.
    const auto tag = std::uint8_t(m_bytes.at(m_pos));
    if (tag != vtTrue && tag != vtFalse)
        return Fail("a Boolean");
    ++m_pos;
    *value = tag == vtTrue;
    return true;
}

bool TqsSiteStreamReader::ReadDateTime(double *value)
{
    if (AtEnd())
        return Fail("a date");
    // Any other tag is read as an integer count of whole days, e.g. an integer 45000 gives
    // 45000.0; ReadInteger has already rewound on failure.
    if (std::uint8_t(m_bytes.at(m_pos)) != vtDateTime) {
        std::int32_t days = 0;
        if (!ReadInteger(&days))
            return Fail("a date");
        *value = days;
        return true;
    }
    // start is the tag's position; m_pos moves past the tag.
    const qsizetype start = m_pos++;
    std::uint64_t bits = 0;
    if (!ReadRaw(&bits)) {
        m_pos = start;
        return Fail("a date");
    }
    std::memcpy(value, &bits, sizeof bits);
    return true;
}

bool TqsSiteStreamReader::ReadListBegin()
{
    if (AtEnd() || std::uint8_t(m_bytes.at(m_pos)) != vtStartOfList)
        return Fail("the start of a list");
    ++m_pos;
    return true;
}

bool TqsSiteStreamReader::AtListEnd()
{
    // Consumes only an end tag. At the end of the data it returns false, so loops must also check
    // AtEnd.
    if (!AtEnd() && std::uint8_t(m_bytes.at(m_pos)) == vtEndOfList) {
        ++m_pos;
        return true;
    }
    return false;
}

} // namespace skelmar
