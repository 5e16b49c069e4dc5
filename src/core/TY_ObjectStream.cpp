#include "core/TY_ObjectStream.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TY_ClassRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace {

struct IdfRow {
    QString ID;
    quint8 Hi;
    quint8 Lo;
};

// The identifiers of the file kinds with the version this program writes.
// Which class writes which identifier belongs to that class.
std::vector<TSTMIdf> MakeIdentifierTable()
{
    const IdfRow rows[] = {
        {QString(), 0, 0},
        {QStringLiteral("Quarvo20-LOCOBJ"), 1, 1},
        {QStringLiteral("Quarvo20-LTPDEF"), 2, 0},
        {QStringLiteral("Quarvo20-DICREG"), 2, 2},
        {QStringLiteral("Quarvo20-DICSTM"), 2, 2},
        {QStringLiteral("Quarvo20-MSKREG"), 2, 0},
        {QStringLiteral("Quarvo20-MASK"), 6, 0},
        {QStringLiteral("QUARVO-UGLCONFIG"), 1, 0},
        {QStringLiteral("QUARVO-MORVELCONFIG"), 3, 0},
        {QStringLiteral("QUARVO-ONLINEOTVERSIONS"), 1, 0},
        {QStringLiteral("QUARVO-MESIMPORTCFG"), 1, 0},
        {QStringLiteral("QUARVO-IMPORTOBJECTGROUPCFG"), 1, 0},
        {QStringLiteral("QUARVO-GRAINCONFIG"), 1, 0},
        {QStringLiteral("Quarvo20-INVDEF"), 2, 3},
        {QStringLiteral("Quarvo20-CompListObj"), 2, 2},
        {QStringLiteral("Quarvo20-DTOPTIONS"), 1, 3},
        {QStringLiteral("Quarvo20-Methoden"), 1, 0},
        {QStringLiteral("Quarvo-MESVALEXT"), 2, 0},
        {QStringLiteral("Quarvo-SONFLT"), 1, 1},
        {QStringLiteral("Quarvo-SolutionDesign"), 2, 0},
        {QStringLiteral("QUARVO-USERSANDGROUPS"), 2, 0},
        {QStringLiteral("QUARVO-UPDATES"), 2, 0},
        {QStringLiteral("QUARVO-UNITSYSTEM"), 3, 0},
        {QStringLiteral("QUARVO-USERUNITSYSTEM"), 1, 0},
        {QStringLiteral("Quarvo20-ObjectConversion"), 2, 0},
        {QStringLiteral("Quarvo20-QuarvoXMLTemplateConfiguration"), 3, 0},
        {QStringLiteral("Quarvo20-QuarvoXMLDocumentTemplate"), 1, 0},
        {QStringLiteral("Quarvo-QuarvoCxUserView"), 1, 0},
        {QStringLiteral("Quarvo-SystemConfig"), 1, 0},
        {QStringLiteral("Quarvo20-QuarvoEmbeddedGISMap"), 6, 0},
        {QStringLiteral("Quarvo-QuarvoEmbeddedGISInterpolation"), 1, 0},
        {QStringLiteral("Quarvo-QuarvoEmbeddedGISGeometry"), 2, 0},
        {QStringLiteral("Quarvo-QuarvoEmbeddedGISProcess"), 1, 0},
        {QStringLiteral("Quarvo20-InterpolationExport"), 3, 0},
        {QStringLiteral("Quarvo-QuarvoDeveloperDocumentation"), 1, 0},
        {QStringLiteral("Quarvo-SystemPaperSizes"), 1, 0},
        {QStringLiteral("Quarvo-DynamicMeasurementData"), 1, 0},
        {QStringLiteral("Quarvo-CalcFormulas"), 1, 0},
        {QStringLiteral("Quarvo-DocumentImportRegExStandards"), 1, 0},
        {QStringLiteral("Quarvo-HTTP_ServerErrorStack"), 1, 0},
        {QStringLiteral("Quarvo-HTML-Templates"), 1, 0},
        {QStringLiteral("Quarvo-HTTP-SQLPublications"), 1, 0},
        {QStringLiteral("Quarvo-DSTypesHolder"), 1, 0},
        {QStringLiteral("Quarvo-LayoutReferenceList"), 1, 0},
        {QStringLiteral("Quarvo-MeasurementDataTypes"), 1, 0},
        {QStringLiteral("QuarvoServiceConfiguration"), 5, 0},
        {QStringLiteral("QuarvoWMSConfiguration"), 1, 0},
        {QStringLiteral("Quarvo Database Connection Config"), 1, 0},
        {QStringLiteral("Quarvo Method Restriction Config"), 1, 0},
        {QStringLiteral("Quarvo Mobile Config"), 1, 0},
        {QStringLiteral("Quarvo20-IXFLTS"), 0, 1},
        {QStringLiteral("Quarvo-YLQOBJECT"), 9, 0},
        {QStringLiteral("Quarvo30-Chart"), 1, 0},
        {QStringLiteral("Quarvo30-Z-Layout"), 1, 0},
        {QStringLiteral("Quarvo20-CADGRF"), 0, 18},
        {QStringLiteral("Quarvo20-CADSHB"), 0, 18},
        {QStringLiteral("Quarvo20-LAYLST"), 0, 18},
        {QStringLiteral("Quarvo20-SSCENE"), 0, 18},
        {QStringLiteral("Quarvo20-PSCENE"), 0, 18},
        {QStringLiteral("Quarvo20-SGNLIB"), 2, 2},
        {QStringLiteral("Quarvo20-SYMLIB"), 2, 0},
        {QStringLiteral("Quarvo-USRPAL"), 3, 3},
        {QStringLiteral("Quarvo-Publication"), 1, 0},
        {QStringLiteral("Quarvo-DicRegItemLocal"), 1, 0},
        {QStringLiteral("Quarvo30-LOCMESQUERY"), 5, 5},
        {QStringLiteral("Quarvo-ADCSTRUC"), 2, 0},
        {QStringLiteral("Quarvo30-Selection"), 1, 0},
    };
    std::vector<TSTMIdf> table;
    table.reserve(std::size(rows));
    for (const IdfRow& r : rows)
        table.push_back(TSTMIdf{r.ID, r.Hi, r.Hi, r.Lo, r.Lo});
    return table;
}

std::vector<TSTMIdf>& IdentifierTable()
{
    static std::vector<TSTMIdf> table = MakeIdentifierTable();
    return table;
}

// Every item takes at least three bytes (tag, ident and a one-byte value).
constexpr qint64 kMinItemSize = 3;
// Item lists are reserved up to this size from a stored count: more than that
// grows as the items are actually read, so that a false count allocates little.
constexpr qint32 kMaxReserve = 4096;

QuarvoPtr<TY_QuarvoLoaded> NewLoadedNode()
{
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateBare(TY_QuarvoLoaded::QClass, nullptr);
    return QuarvoPtr<TY_QuarvoLoaded>(static_cast<TY_QuarvoLoaded*>(p.release()));
}

void ConsumeHeader(TSReader& R)
{
    R.ReadWord16();
    R.ReadAnsiString();
    R.ReadByte();
    R.ReadByte();
}

// Object files are exchanged between installations, and documents name the
// files they load: only a regular file, up to the limit.
QByteArray ReadWholeFile(const QString& AFileName)
{
    return QuarvoReadRegularFile(AFileName);
}

// The error lines of a file load around a load from the file's stream: a
// failure that is not already 1627 or 1633 gets the bad-block line, and every
// failure the line 1686 with the file name.
template <class Load>
void LoadFileStream(const QString& AFileName, Load&& load)
{
    try {
        try {
            load();
        } catch (const EQuarvoError& e) {
            if (e.GDError() == 1627 || e.GDError() == 1633) throw;
            ReRaiseQuarvoError(std::current_exception(), 1, GetResString(1631), {}, EC_DataStructureError);
        } catch (...) {
            ReRaiseQuarvoError(std::current_exception(), 1, GetResString(1631), {}, EC_DataStructureError);
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {AFileName}, EC_IOError);
    }
}

}  // namespace

std::span<TSTMIdf> QuarvoStreamIdentifiers()
{
    return IdentifierTable();
}

TSTMIdf& QuarvoStmIdf(QStringView STM_ID)
{
    for (TSTMIdf& idf : IdentifierTable())
        if (idf.STM_ID == STM_ID) return idf;
    throw EPlatformError(QStringLiteral("Unknown stream identifier %1").arg(STM_ID));
}

void RaiseQuarvoBadBlock()
{
    throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
}

// ---- Reading --------------------------------------------------------------------

namespace {

// Ident, class ID and item count of an object record; the count checked
// against the rest of the stream.
qint32 ReadRecordHead(TSReader& R, TY_QuarvoLoaded& node)
{
    node.Ident = R.ReadByte();
    node.LoadedQuarvoClassID = R.ReadWord16();
    const qint32 count = R.ReadInt32();
    if (count <= 0) return 0;
    if (count > R.Remaining() / kMinItemSize) RaiseQuarvoBadBlock();
    return count;
}

}  // namespace

QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& R)
{
    return ReadQuarvoLoadedNode(R, false);
}

QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& R, bool HandsOverValues)
{
    // Iterative, so that the depth of the data never decides the depth of the
    // call stack; the depth is bounded all the same for the recursive users
    // of the tree (adoption, copy, release).
    struct Open {
        TY_QuarvoLoaded* Node;
        qint32 Left;
    };
    QuarvoPtr<TY_QuarvoLoaded> root = NewLoadedNode();
    root->HandsOverValues = HandsOverValues;
    std::vector<Open> open;
    open.reserve(16);
    open.push_back({root.get(), ReadRecordHead(R, *root)});
    static_cast<TY_Quarvo*>(root.get())->FItems.reserve(size_t(std::min(open.back().Left, kMaxReserve)));
    while (!open.empty()) {
        Open& top = open.back();
        if (top.Left == 0) {
            open.pop_back();
            continue;
        }
        --top.Left;
        TY_QuarvoLoaded* parent = top.Node;
        const quint8 tag = R.ReadByte();
        if (tag == ptObject) {
            if (open.size() >= size_t(QuarvoStreamMaxDepth)) RaiseQuarvoBadBlock();
            QuarvoPtr<TY_QuarvoLoaded> child = NewLoadedNode();
            TY_QuarvoLoaded* node = child.get();
            node->HandsOverValues = HandsOverValues;
            node->ParentQuarvo = parent;
            static_cast<TY_Quarvo*>(parent)->FItems.push_back(child.release());
            const qint32 count = ReadRecordHead(R, *node);
            static_cast<TY_Quarvo*>(node)->FItems.reserve(size_t(std::min(count, kMaxReserve)));
            open.push_back({node, count});
        } else if (TY_Property::IsPropertyTag(tag)) {
            QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(TPropTag(tag));
            p->TYLoad(R);
            static_cast<TY_Quarvo*>(parent)->FItems.push_back(p.release());
        } else {
            RaiseQuarvoBadBlock();
        }
    }
    return root;
}

namespace {

// The item count of a record head (ident and class ID read), checked as the
// loader checks it.
qint32 ReadCheckedCount(TSReader& R)
{
    const qint32 count = R.ReadInt32();
    if (count <= 0) return 0;
    if (count > R.Remaining() / kMinItemSize) RaiseQuarvoBadBlock();
    return count;
}

// Passes over the items of a nested record, Depth records being open with
// it (the root counted), under the loader's bound of nesting.
void SkipRecordItems(TSReader& R, qint32 Count, size_t Depth)
{
    std::vector<qint32> open;
    open.push_back(Count);
    while (!open.empty()) {
        if (open.back() == 0) {
            open.pop_back();
            continue;
        }
        --open.back();
        const quint8 tag = R.ReadByte();
        if (tag == ptObject) {
            if (Depth - 1 + open.size() >= size_t(QuarvoStreamMaxDepth)) RaiseQuarvoBadBlock();
            R.ReadByte();
            R.ReadWord16();
            open.push_back(ReadCheckedCount(R));
        } else if (TY_Property::IsPropertyTag(tag)) {
            R.ReadByte();
            TY_Property::SkipStoredValue(R, TPropTag(tag));
        } else {
            RaiseQuarvoBadBlock();
        }
    }
}

}  // namespace

void WalkQuarvoRecordItems(TSReader& R, const TStoredRecordVisitor& Visit)
{
    R.ReadByte();
    R.ReadWord16();
    const qint32 count = ReadCheckedCount(R);
    std::vector<TStoredItem> items;
    for (qint32 i = 0; i < count; ++i) {
        const quint8 tag = R.ReadByte();
        if (TY_Property::IsPropertyTag(tag)) {
            R.ReadByte();
            TY_Property::SkipStoredValue(R, TPropTag(tag));
            continue;
        }
        if (tag != ptObject) RaiseQuarvoBadBlock();
        R.ReadByte();
        const quint16 classID = R.ReadWord16();
        const qint32 itemCount = ReadCheckedCount(R);
        items.clear();
        for (qint32 j = 0; j < itemCount; ++j) {
            TStoredItem item;
            item.Tag = R.ReadByte();
            if (item.Tag == ptObject) {
                item.Ident = R.ReadByte();
                R.ReadWord16();
                const qint32 nested = ReadCheckedCount(R);
                item.ValuePos = R.Stream().Position();
                SkipRecordItems(R, nested, 3);
            } else if (TY_Property::IsPropertyTag(item.Tag)) {
                item.Ident = R.ReadByte();
                item.ValuePos = R.Stream().Position();
                TY_Property::SkipStoredValue(R, TPropTag(item.Tag));
            } else {
                RaiseQuarvoBadBlock();
            }
            items.push_back(item);
        }
        Visit(classID, items);
    }
}

QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoObjectRecord(TSReader& R)
{
    if (R.ReadByte() != ptObject) RaiseQuarvoBadBlock();
    return ReadQuarvoLoadedNode(R);
}

// ---- TY_Quarvo: writing ------------------------------------------------------------

void TY_Quarvo::TYStore(TSWriter& Writer)
{
    BeforeTGStore();
    try {
        if (auto* tracker = dynamic_cast<IQuarvoChangeTracker*>(this); tracker && tracker->Modified())
            tracker->DoCommit();
        // A generic node (of a generic load) is written with the class ID
        // that was stored for it, so that such a copy can be saved again.
        const quint16 id = &ClassType() == &TY_QuarvoLoaded::QClass
                               ? static_cast<const TY_QuarvoLoaded*>(this)->LoadedQuarvoClassID
                               : GetQuarvoClassRegGUID();
        quint8 head[8];
        head[0] = ptObject;
        head[1] = Ident;
        head[2] = quint8(id);
        head[3] = quint8(id >> 8);
        const quint32 count = quint32(FItems.size());
        for (int i = 0; i < 4; ++i)
            head[4 + i] = quint8(count >> (8 * i));
        Writer.WriteRaw(head, sizeof head);
        for (TY_Object* item : FItems)
            item->TYStore(Writer);
    } catch (...) {
        AfterTGStore();
        throw;
    }
    AfterTGStore();
}

bool TY_Quarvo::GetStreamHeader(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    const auto* stream = dynamic_cast<const IQuarvoStream*>(this);
    if (!stream) return false;
    stream->GetStmIdf(OldStreamClassID, Idf);
    return !Idf.STM_ID.isEmpty();
}

void TY_Quarvo::SaveQuarvoClassToStream(TQuarvoStream& S)
{
    TSWriter W(S);
    qint16 oldID = 0;
    TSTMIdf idf;
    if (GetStreamHeader(oldID, idf)) {
        W.WriteInt16(oldID);
        W.WriteSTM_ID(idf.STM_ID);
        W.WriteByte(idf.STM_SVHi);
        W.WriteByte(idf.STM_SVLo);
    }
    TYStore(W);
}

void TY_Quarvo::SaveQuarvoClassToFile(const QString& AFileName)
{
    TQuarvoStream S;
    SaveQuarvoClassToStream(S);
    QSaveFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(S.Bytes()) != S.Size() || !file.commit()) {
        EQuarvoError e = EQuarvoError::CreateResFmt(1709, {AFileName});
        e.AddError(file.errorString());
        e.SetErrorCategorie(EC_IOError);
        throw e;
    }
}

// ---- TY_Quarvo: reading ------------------------------------------------------------

void TY_Quarvo::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    TSReader R(S);
    qint16 oldID;
    TSTMIdf idf;
    // The header is consumed, not compared: that is the file load's check
    // and the business of a class's own loader.
    if (GetStreamHeader(oldID, idf)) ConsumeHeader(R);
    if (R.ReadByte() != ptObject) RaiseQuarvoBadBlock();
    // The tree is this load's own: its values go over to the objects.
    QuarvoPtr<TY_QuarvoLoaded> node = ReadQuarvoLoadedNode(R, true);
    // The stored ident and class ID of the root are not applied: a stream
    // can be loaded into an object of another class.
    ReloadFrom(node.get());
}

void TY_Quarvo::LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader)
{
    SetClassFileName(AFileName);
    TQuarvoStream S;
    try {
        S.SetBytes(ReadWholeFile(AFileName));
        qint16 oldID;
        TSTMIdf idf;
        if (CheckHeader && GetStreamHeader(oldID, idf)) {
            try {
                S.CheckStream(idf);
            } catch (...) {
                ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1629, {AFileName}, EC_IOError);
            }
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {AFileName}, EC_IOError);
    }
    LoadFileStream(AFileName, [&] { LoadQuarvoClassFromStream(S); });
}

bool TY_Quarvo::LoadQuarvoClassFromString(const QString& AString)
{
    if (AString.isEmpty()) return false;
    TQuarvoStream S(EncodeSystemAnsi(AString));
    LoadQuarvoClassFromStream(S);
    return true;
}

void TY_Quarvo::LoadAbstractQuarvoClassFromStream(TQuarvoStream& S, qint16 StreamClassID, quint8 MinVLo,
                                                  quint8 MinVHi)
{
    TSReader R(S);
    if (StreamClassID != 0) {
        if (R.ReadInt16() != StreamClassID) RaiseQuarvoBadBlock();
        R.ReadAnsiString();
        const quint8 hi = R.ReadByte();
        const quint8 lo = R.ReadByte();
        // The minimum is a version, compared as the pair (Hi, Lo).
        if (hi < MinVHi || (hi == MinVHi && lo < MinVLo)) RaiseQuarvoBadBlock();
    }
    QuarvoPtr<TY_QuarvoLoaded> node = ReadQuarvoObjectRecord(R);
    AssignClass(node.get());
}

void TY_Quarvo::LoadAbstractQuarvoClassFromFile(const QString& FileName, qint16 StreamClassID, quint8 MinVLo,
                                                quint8 MinVHi)
{
    TQuarvoStream S;
    try {
        S.SetBytes(ReadWholeFile(FileName));
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {FileName}, EC_IOError);
    }
    LoadFileStream(FileName, [&] { LoadAbstractQuarvoClassFromStream(S, StreamClassID, MinVLo, MinVHi); });
}

void LoadHeaderedQuarvoStream(TQuarvoStream& S, const IQuarvoStream& Root, const std::function<void()>& Load)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    Root.GetStmIdf(oldID, idf);
    const quint8 versionHi = quint8(S.CheckStream(idf) & 0xFF);
    if (versionHi >= 2) {
        Load();
        return;
    }
    // The guard restores the wide mode also when the load fails.
    TStreamStringEncodingGuard legacy(sse_SystemAnsi);
    Load();
}
