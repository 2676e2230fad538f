#pragma once

// The tagged value streams of the site cache files: a tag byte, then the
// value, little-endian. Strings are stored as UTF-8 (read back as Windows-1252
// when they are not valid UTF-8, as older files were written).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace skelmar {

enum TqsSiteValueTag : std::uint8_t
{
    vtEndOfList = 0x00,
    vtStartOfList = 0x01,
    vtInt8 = 0x02,
    vtInt16 = 0x03,
    vtInt32 = 0x04,
    vtString = 0x06,
    vtFalse = 0x08,
    vtTrue = 0x09,
    vtLongString = 0x0C,
    vtDateTime = 0x11,
};

class TqsSiteStreamWriter
{
public:
    // The smallest integer form that holds the value.
    void WriteInteger(std::int32_t value);
    // The short form below 256 bytes, the long one from there.
    void WriteString(const QString &value);
    void WriteBool(bool value);
    // Days since 1899-12-30, the fraction being the time of day.
    void WriteDateTime(double value);
    void WriteListBegin();
    void WriteListEnd();

    const QByteArray &Bytes() const { return m_bytes; }

private:
    template <typename T> void Append(T value);
    QByteArray m_bytes;
};

// Reads values in order; every read checks the tag and that the payload is
// all there, and fails (with Error() saying where) rather than read past the
// end.
class TqsSiteStreamReader
{
public:
    explicit TqsSiteStreamReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    bool ReadInteger(std::int32_t *value);
    bool ReadString(QString *value);
    bool ReadBool(bool *value);
    // An integer is taken as whole days.
    bool ReadDateTime(double *value);
    bool ReadListBegin();
    // True (and the tag consumed) when the next value ends the list.
    bool AtListEnd();
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    QString Error() const { return m_error; }

private:
    bool Fail(const char *what);
    bool Take(qsizetype count, const char **data);
    template <typename T> bool ReadRaw(T *value);
    QByteArray m_bytes;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace skelmar
