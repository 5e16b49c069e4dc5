// The fixture of the graphic document's tests: a class registry with the
// libraries' classes and the test elements under the standard IDs, the
// string table, and a new document.
#pragma once

#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

#include <vector>

// The libraries' classes only (no test classes under their IDs).
class GraphicDocumentClassesTest : public ::testing::Test {
protected:
    // The Add calls come first and the two Register calls last, as in
    // RegisterGraphicDocumentBenchClasses. The standard elements are left out, which keeps their
    // IDs free for the test elements of the derived fixture.
    GraphicDocumentClassesTest()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        // The frame queries of the frames.
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    // Members are built before the constructor's body runs, so the registry is in place when the
    // classes are registered.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

class GraphicDocumentTest : public GraphicDocumentClassesTest {
protected:
    GraphicDocumentTest()
    {
        // The base constructor has already registered the libraries' classes. The document is
        // created last, when the test elements are known too.
        RegisterGraphicDocumentTestClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    }
    static QByteArray Bytes(TY_Quarvo& Object) { return QuarvoStreamBytes(Object); }
    static QuarvoPtr<TYClass_Graphic> Loaded(const QByteArray& Data)
    {
        return QuarvoLoadedFromBytes<TYClass_Graphic>(Data);
    }
    TYClass_Layers* Layers() const { return Doc->GraphicLayers()->Layers(); }
    // A test rectangle on a layer at (x, y), 100 x 100.
    TYTestDoc_Rect* AddRect(quint8 Layer, qint32 X = 0, qint32 Y = 0, TY_Quarvo* List = nullptr)
    {
        // Without a List the rectangle goes into the document's own object list; a test passes
        // another collection to nest it elsewhere.
        auto* r = (List ? List : Doc->GraphicObjects())->AddClassToCollection<TYTestDoc_Rect>();
        r->SetElementPosition(X, Y, 100, 100);
        r->GetBasic()->SetLayer(Layer);
        return r;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
};

// The same file stream in the form of version 0.16 (the header's version
// bytes 0 and 16): every string and memo as 8-bit text in the system ANSI
// code page (2-byte and 4-byte lengths).
inline QByteArray ToAnsiForm(const QByteArray& Bytes)
{
    // Copies the stream record by record and changes just the version bytes and the texts. An
    // object's header holds a count of records, not a length in bytes, so texts that change size
    // need no correction further up.
    TQuarvoStream in(Bytes);
    TSReader r(in);
    TQuarvoStream outStream;
    TSWriter w(outStream);
    w.WriteInt16(r.ReadInt16());
    const QByteArray id = r.ReadAnsiString();
    w.WriteWord16(quint16(id.size()));
    w.WriteRaw(id.constData(), id.size());
    // The two version bytes of the source are read and dropped; 0 and 16 take their place.
    r.ReadByte();
    r.ReadByte();
    w.WriteByte(0);
    w.WriteByte(16);
    // One entry per object still being read: the number of its records yet to come.
    std::vector<qint32> open;
    auto record = [&] {
        const quint8 tag = r.ReadByte();
        w.WriteByte(tag);
        w.WriteByte(r.ReadByte());  // ident
        switch (tag) {
        case ptObject: {
            w.WriteWord16(r.ReadWord16());
            const quint32 n = r.ReadWord32();
            w.WriteWord32(n);
            open.push_back(qint32(n));
            break;
        }
        case ptString:
        case ptMemo: {
            const QString text = r.ReadString();
            // The length written is that of the encoded bytes, not of the characters. For ptString
            // it has 16 bits, so the encoded text may have at most 65,535 bytes.
            const QByteArray ansi = EncodeSystemAnsi(text);
            if (tag == ptString)
                w.WriteWord16(quint16(ansi.size()));
            else
                w.WriteInt32(qint32(ansi.size()));
            w.WriteRaw(ansi.constData(), ansi.size());
            break;
        }
        case ptByte: w.WriteByte(r.ReadByte()); break;
        // Signed and unsigned values share a branch, since the bits are copied without being
        // interpreted.
        case ptInt16:
        case ptWord16: w.WriteWord16(r.ReadWord16()); break;
        case ptInt32:
        case ptWord32: w.WriteWord32(r.ReadWord32()); break;
        // Real and time values travel as 64-bit integers, which keeps their bit patterns exact.
        case ptReal:
        case ptDateTime:
        case ptTime:
        case ptUInt64: w.WriteUInt64(r.ReadUInt64()); break;
        case ptStream: {
            const qint32 n = r.ReadInt32();
            w.WriteInt32(n);
            // A negative length is copied as it stands, but no bytes are read for it.
            QByteArray b(qMax(n, 0), '\0');
            r.ReadRaw(b.data(), b.size());
            w.WriteRaw(b.constData(), b.size());
            break;
        }
        // The size of an unknown value cannot be told, so reading is out of step from here on and
        // the rest of the result has no meaning.
        default: ADD_FAILURE() << "unknown tag " << int(tag);
        }
    };
    record();
    while (!open.empty()) {
        if (open.back() == 0) {
            open.pop_back();
            continue;
        }
        // Counted down before the call, because record() may push a new entry and change back(). A
        // root with two records, the first an object with one, runs 2; 1; 1,1; 1,0; 1; 0; empty.
        --open.back();
        record();
    }
    return outStream.Bytes();
}
