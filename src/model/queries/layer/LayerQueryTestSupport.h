// Test helpers of the layer queries: a small query with two clauses, three
// layer classifications, two packets, a sequence and one operation of each
// kind, and the stream of a query rewritten as the version-8 writer stored
// it (texts as 8-bit windows-1252).
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ValueLists.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QStringEncoder>

namespace LayerQueryTest {

// The caller owns the returned root; the raw pointers used inside lead to its parts. The ID lists
// below name the items by number, so they count on layers, packets and sequences being numbered
// from 1 in the order of the Add calls. Reordering those calls changes what the lists mean.
inline QuarvoPtr<TYClass_SVQ_LayerQuery> MakeQuery()
{
    auto q = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    q->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
    // Must come before the layers and packets, whose signs read SignDesc() back from the query.
    q->SetSignDesc(QStringLiteral("GEOSIGN"));
    TYClass_SVQ_Definitions* d = q->Definitions();
    for (const char* name : {"Sand", "Kies"}) {
        auto* c = d->Clausels()->AddClausel();
        c->SetClauselName(QString::fromLatin1(name));
        c->SetClauselField(QStringLiteral("PETRO"));
    }
    d->Clausels()->ClauselAt(0)->ClauselDef()->SetSingleDef(QStringLiteral("mS,fS"));
    d->Clausels()->ClauselAt(1)->ClauselDef()->SetSingleDef(QStringLiteral("G"));
    // $1 refers to the clause Sand and $2 to Kies. A layer that meets both clauses therefore has
    // classes 1 and 2 true and class 3 false.
    for (const char* def : {"$1:", "$2:", "$1: AND NOT $2:"}) {
        auto* l = d->Layers()->AddLayer();
        l->SetLayerName(QStringLiteral("Layer %1").arg(l->LayerID()));
        l->SetLayerDef(QString::fromLatin1(def));
        // The sign number follows the ID: layer 1 gets 11, layer 3 gets 13. They differ from each
        // other and from the 30 of packet P2.
        l->LayerSign()->SetVectorSign(q->SignDesc(), quint16(10 + l->LayerID()), 0x0000FF, 0xFFFFFF, 0);
    }
    // P1 is left without a sign of its own and P2 gets one, so the query holds both cases.
    auto* p1 = d->Pakete()->AddPaket();
    p1->SetPaketName(QStringLiteral("P1"));
    p1->LayerList()->AddID(1);
    auto* p2 = d->Pakete()->AddPaket();
    p2->SetPaketName(QStringLiteral("P2"));
    p2->LayerList()->AddID(2);
    p2->PaketSign()->SetVectorSign(q->SignDesc(), 30, 0, 0, 31);
    auto* f = d->Folgen()->AddFolge();
    f->SetFolgeName(QStringLiteral("F1"));
    f->PaketList()->AddIDs({1, 0, 2});
    TYClass_SVQ_Execute* e = q->Execute();
    auto* c = e->Classifications()->AddOperation();
    c->SetOperationName(QStringLiteral("Klassen"));
    // Class 2 is defined but not listed, so a selected class can be told from one that merely
    // exists.
    c->IDs()->AddIDs({1, 3});
    auto* g = e->Generalisations()->AddOperation();
    g->SetOperationName(QStringLiteral("Pakete"));
    g->IDs()->AddIDs({1, 2});
    auto* pt = e->ProfileTypes()->AddOperation();
    pt->SetOperationName(QStringLiteral("Profil"));
    pt->IDs()->AddID(1);
    return q;
}

// The texts of an object record from UTF-16 to 8-bit windows-1252, as the
// version-8 writer stored them; everything else byte for byte.
inline void AnsiObjectRecord(const QByteArray& In, qsizetype& P, QByteArray& Out)
{
    // Copied with memcpy because a value in the stream may start at an address not aligned for
    // quint32.
    auto u32 = [&](qsizetype at) {
        quint32 v = 0;
        std::memcpy(&v, In.constData() + at, 4);
        return v;
    };
    // The record starts with seven bytes, the last four of which are the item count. They are
    // copied unchanged, since the conversion alters text lengths but not the number of items.
    const quint32 count = u32(P + 3);
    Out += In.mid(P, 7);
    P += 7;
    QStringEncoder cp1252("windows-1252");
    for (quint32 i = 0; i < count; ++i) {
        const quint8 tag = quint8(In.at(P));
        if (tag == ptObject) {
            // For a nested object just the tag byte is copied, as its record follows at once. P is
            // a reference, so after the call it stands behind the nested record.
            Out += In.at(P++);
            AnsiObjectRecord(In, P, Out);
            continue;
        }
        Out += In.mid(P, 2);
        P += 2;
        switch (tag) {
        case ptString:
        case ptMemo: {
            // The stored length counts bytes, not characters: "Kies" has n = 8, which makes 4
            // UTF-16 units and 4 bytes in windows-1252.
            const qint32 n = qint32(u32(P));
            P += 4;
            const QString text(reinterpret_cast<const QChar*>(In.constData() + P), n / 2);
            P += n;
            const QByteArray bytes = cp1252.encode(text);
            // A ptString gets a 16-bit length and a ptMemo keeps 32 bits. "Kies" as ptString thus
            // shrinks from 4 + 8 bytes to 2 + 4.
            if (tag == ptString) {
                const quint16 len = quint16(bytes.size());
                Out += QByteArray(reinterpret_cast<const char*>(&len), 2);
            } else {
                const qint32 len = qint32(bytes.size());
                Out += QByteArray(reinterpret_cast<const char*>(&len), 4);
            }
            Out += bytes;
            break;
        }
        case ptByte:
            Out += In.mid(P, 1);
            P += 1;
            break;
        case ptInt16:
        case ptWord16:
            Out += In.mid(P, 2);
            P += 2;
            break;
        case ptInt32:
        case ptWord32:
            Out += In.mid(P, 4);
            P += 4;
            break;
        case ptStream: {
            const qint32 n = qint32(u32(P));
            // The length and the content are taken over as raw bytes; text inside a stream is not
            // converted.
            Out += In.mid(P, 4 + n);
            P += 4 + n;
            break;
        }
        default:
            // A tag not named above is taken to hold 8 bytes. One of another size needs its own
            // case, or P goes astray and the rest of the record is misread.
            Out += In.mid(P, 8);
            P += 8;
            break;
        }
    }
}

// A whole version-9 file as version 8 wrote it.
inline QByteArray AsVersion8(const QByteArray& Version9)
{
    // The 16-bit length at offset 2 covers the bytes up to the version byte. With a length of 10,
    // p is 14: bytes 0 to 13 are copied, byte 14 is replaced by 8 and byte 15 is copied.
    quint16 len = 0;
    std::memcpy(&len, Version9.constData() + 2, 2);
    qsizetype p = 4 + len;
    QByteArray out = Version9.left(p);
    out += char(8);
    out += Version9.at(p + 1);
    p += 2;
    out += Version9.at(p++);  // the object marker
    AnsiObjectRecord(Version9, p, out);
    return out;
}

inline QByteArray SaveBytes(TY_Quarvo& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

}  // namespace LayerQueryTest
