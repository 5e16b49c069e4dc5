// The form an older program wrote a header stream in: the same records, with
// every text as a 2-byte length and its Windows-1252 bytes, and the version
// bytes given. Made from a current stream so that both hold the same objects
// (the tests of readers that take both forms).
#pragma once

#include "core/QuarvoCodePages.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

class TLegacyStreamWriter {
public:
    explicit TLegacyStreamWriter(const QByteArray& Current) : FIn(Current) {}
    QByteArray Written(char Major, char Minor)
    {
        // Header: old class ID, identifier, the version bytes.
        const qint16 oldID = Take<qint16>();
        const quint16 length = Take<quint16>();
        Put(oldID);
        Put(length);
        FOut += FIn.mid(FPos, length);
        FPos += length + 2;
        FOut += Major;
        FOut += Minor;
        Record();
        return FOut;
    }

private:
    template <class T>
    T Take()
    {
        T v;
        memcpy(&v, FIn.constData() + FPos, sizeof(T));
        FPos += sizeof(T);
        return v;
    }
    template <class T>
    void Put(T v)
    {
        FOut.append(reinterpret_cast<const char*>(&v), sizeof(T));
    }
    void Record()
    {
        FOut += FIn.mid(FPos, 4);  // marker, ident, class ID
        FPos += 4;
        const quint32 count = Take<quint32>();
        Put(count);
        for (quint32 i = 0; i < count; ++i) {
            const char tag = FIn.at(FPos);
            if (tag == 1) {
                Record();
                continue;
            }
            FOut += FIn.mid(FPos, 2);
            FPos += 2;
            if (tag == 2) {
                const qint32 bytes = Take<qint32>();
                const QString text =
                    QString::fromUtf16(reinterpret_cast<const char16_t*>(FIn.constData() + FPos), bytes / 2);
                FPos += bytes;
                const QByteArray ansi = WideToAnsiCP(text, 1252);
                Put(quint16(ansi.size()));
                FOut += ansi;
            } else if (tag == 3) {
                FOut += FIn.mid(FPos, 1);
                FPos += 1;
            } else {
                ADD_FAILURE() << "no tag " << int(tag) << " in the stream";
                return;
            }
        }
    }
    QByteArray FIn;
    QByteArray FOut;
    qsizetype FPos = 0;
};
