/*
 * Turns an export tree and its layers into DXF text. ExportToDXF drives everything: it names the
 * layers, walks the tree into a list, writes the body sections to memory and finally puts the
 * header in front of them. The sections share state, so their order matters: the walk sets the
 * block names, the BLOCK_RECORD table stores the record handles, and BLOCKS and ENTITIES then use
 * both. One running counter, DXFSoftHandle, supplies the handles, while HandSeed collects an
 * estimate that is raised at the end if the counter went further.
 */
#include "graphics/document/TYClass_GraphicIO.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"

#include <QBuffer>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The line types in page units; negative values are gaps.
struct TLineTypeRow {
    const char16_t* Name;
    // Only refers to its numbers and does not own them. That works because the rows are
    // initialised in place at namespace scope, which keeps the number arrays alive as long as
    // kLineTypes.
    std::initializer_list<double> Pattern;
};
const TLineTypeRow kLineTypes[] = {
    {u"BYBLOCK", {}},
    {u"BYLAYER", {}},
    {u"CONTINUOUS", {}},
    {u"DASH", {60, -20}},
    {u"DOT", {10, -10}},
    {u"DASHDOT", {30, -20, 10, -20}},
    {u"DASHDOTDOT", {30, -10, 10, -10, 10, -10}},
};

// Gives the digits without prefix or padding, so 100 becomes "64". Owner references are written as
// strings through this.
QString Hex(quint32 Handle)
{
    return QString::number(Handle, 16).toUpper();
}

// Counts direct children only, so a group holding nothing but empty groups still passes. WalkGroup
// and WriteGroupContent must use the same test, or a group could be written in a place where no
// block was made for it.
bool HasElements(const TYClass_GrfExpGroup& Group)
{
    return Group.Elements()->Count() > 0;
}

// Never returns. In ExportToDXF the throw destroys the uncommitted QSaveFile, which discards its
// temporary file.
[[noreturn]] void RaiseWriteError(const QString& FileName, const QString& Reason)
{
    EQuarvoError e = EQuarvoError::CreateResFmt(1709, EC_IOError, {FileName});
    if (!Reason.isEmpty()) e.AddError(Reason);
    throw e;
}

}  // namespace

QUARVO_CLASS_IMPL(TYClass_GraphicIO)
QUARVO_ITEMS_IMPL(TYClass_GraphicIO)

void TYClass_GraphicIO::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Replaces the default from the class declaration, so a caller who wants the other mode must
    // set it after this has run.
    BlockStructure = GraphicEditorOptions().DXFExportBlockStructure;
}

// ---- Names ------------------------------------------------------------------------------------------

void TYClass_GraphicIO::BuildLayerNames()
{
    // Both containers are refilled for each export; otherwise a second export would list the
    // layers twice.
    FLayerNames.clear();
    FLayerOrder.clear();
    // DXF readers compare layer names ignoring case; "0" is the standard layer.
    QSet<QString> used{QStringLiteral("0")};
    const TYClass_Layers* layers = GraphicLayers()->Layers();
    for (int i = 0; i < layers->Count(); ++i) {
        const TYClass_Layer* layer = layers->LayerAt(i);
        QString base = layer->DXFName();
        if (base.isEmpty()) base = QStringLiteral("LAYER_%1").arg(layer->Number());
        QString name = base;
        // The suffix is always added to the base, not to the last attempt. Layers whose DXF names
        // are "Wall", "WALL" and "0" become "Wall", "WALL_2" and "0_2".
        for (int n = 2; used.contains(name.toUpper()); ++n)
            name = base + QStringLiteral("_%1").arg(n);
        used.insert(name.toUpper());
        FLayerOrder << name;
        // When two layers carry the same number, the first one keeps the lookup, yet both names
        // stay in FLayerOrder and get a table entry.
        if (!FLayerNames.contains(layer->Number())) FLayerNames.insert(layer->Number(), name);
    }
}

// Depends on BuildLayerNames having run; before that the map is empty and every number gives "0".
QString TYClass_GraphicIO::DXF_LayerName(qint32 ANumber) const
{
    return FLayerNames.value(ANumber, QStringLiteral("0"));
}

// ---- The walk ---------------------------------------------------------------------------------------

void TYClass_GraphicIO::WalkGroup(TYClass_GrfExpGroup& Group, std::vector<TY_Quarvo*>& AContainer,
                                  int& BlockNumber)
{
    TYClass_GrfExpElements* elements = Group.Elements();
    for (int i = 0; i < elements->Count(); ++i) {
        TY_Quarvo* item = elements->CollectionItemClass(i);
        if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(item)) {
            // An empty group gets no block and uses up no number.
            if (!HasElements(*g)) continue;
            if (BlockStructure) {
                const QString name = g->GrfExpBaseInfo()->Name();
                // The number is passed by reference through the recursion, so it runs on over the
                // whole tree. An unnamed group containing another unnamed group gives QUARVOGRP_1
                // and QUARVOGRP_2 as input to MakeDXFName.
                g->DXFBlockName = MakeDXFName((name.isEmpty() ? QStringLiteral("QUARVOGRP") : name) +
                                              QStringLiteral("_%1").arg(++BlockNumber));
                // A parent is listed before the groups inside it, because the recursion comes
                // afterwards.
                AContainer.push_back(g);
                HandSeed += 4;
            }
            // Also runs in flat mode, where the groups themselves are dropped and the elements of
            // all depths end up in one list.
            WalkGroup(*g, AContainer, BlockNumber);
        } else if (QuarvoCast<TYClass_GrfExpElement>(item)) {
            ++HandSeed;
            if (!BlockStructure) AContainer.push_back(item);
        }
    }
}

// Appends to the container and adds to HandSeed without resetting either, so the caller starts
// with an empty list and a fresh seed. The root group itself is never listed; only what lies below
// it is.
void TYClass_GraphicIO::GetLinearExportGroups(std::vector<TY_Quarvo*>& AContainer)
{
    int blockNumber = 0;
    WalkGroup(*GrfExpGroup(), AContainer, blockNumber);
}

// ---- Handles ----------------------------------------------------------------------------------------

quint32 TYClass_GraphicIO::DXF_Write_SoftHandle(TQuarvoDXFWriter& F)
{
    F.WriteHex(5, DXFSoftHandle);
    // Post-increment returns the handle just written: with the counter at 100 it writes 64,
    // returns 100 and leaves 101 for the next object.
    return DXFSoftHandle++;
}

quint32 TYClass_GraphicIO::DXF_Write_SoftHandle350(TQuarvoDXFWriter& F)
{
    F.WriteHex(350, DXFSoftHandle);
    return DXFSoftHandle++;
}

// ---- The file ---------------------------------------------------------------------------------------

void TYClass_GraphicIO::ExportToDXF(const QString& FileName)
{
    DXFSoftHandle = 100;
    HandSeed = 100;
    BuildLayerNames();
    std::vector<TY_Quarvo*> list;
    GetLinearExportGroups(list);
    // With 2 layers and 10 elements in flat mode this gives 100 + 10 + 2 + 60 = 172.
    HandSeed += quint32(GraphicLayers()->Layers()->Count()) + 60;

    // The body first: the header's seed must lie above every handle used.
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    {
        TQuarvoDXFWriter f(body, FileName, Options);
        DXF_Write_Tables(f, list);
        DXF_Write_Blocks(f, list);
        DXF_Write_Entities(f, list);
        DXF_Write_OBJECTS(f);
        f.WriteString(0, u"EOF");
        f.Flush();
    }
    // The sum above was made before any handle was given out. DXFSoftHandle now holds the next
    // free one, so the larger of the two is taken.
    HandSeed = std::max(HandSeed, DXFSoftHandle);

    // The old file stays until the new one is complete.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) RaiseWriteError(FileName, file.errorString());
    {
        TQuarvoDXFWriter h(file, FileName, Options);
        DXF_Write_Header(h);
        // Flushed before the body is appended, since both go into the same file and the header has
        // to come first.
        h.Flush();
    }
    // A short write skips commit() altogether, so the target is left as it was.
    if (file.write(body.data()) != body.size() || !file.commit())
        RaiseWriteError(FileName, file.errorString());
}

void TYClass_GraphicIO::DXF_Write_Header(TQuarvoDXFWriter& F)
{
    const double scale = F.ExportScale();
    F.WriteString(0, u"SECTION");
    F.WriteString(2, u"HEADER");
    F.WriteString(9, u"$ACADVER");
    F.WriteString(1, u"AC1014");
    // The texts are written in code page 1252 whatever the system's.
    F.WriteString(9, u"$DWGCODEPAGE");
    F.WriteString(3, u"ANSI_1252");
    F.WriteString(9, u"$HANDSEED");
    F.WriteHex(5, HandSeed);
    F.WriteString(9, u"$LIMMIN");
    F.WriteReal(10, TWO_System::ConWXDXF(World.WorldX1) / scale);
    F.WriteReal(20, TWO_System::ConWYDXF(World.WorldY1) / scale);
    F.WriteString(9, u"$LIMMAX");
    F.WriteReal(10, TWO_System::ConWXDXF(World.WorldX2) / scale);
    F.WriteReal(20, TWO_System::ConWYDXF(World.WorldY2) / scale);
    F.WriteString(0, u"ENDSEC");
}

// Count must equal the number of entries the caller goes on to write. The table's handle is handed
// back because each entry names it as its owner.
void TYClass_GraphicIO::WriteTableBegin(TQuarvoDXFWriter& F, QStringView Name, int Count,
                                        quint32& TableHandle)
{
    F.WriteString(0, u"TABLE");
    F.WriteString(2, Name);
    TableHandle = DXF_Write_SoftHandle(F);
    F.WriteString(330, u"0");
    F.WriteString(100, u"AcDbSymbolTable");
    F.WriteInt(70, Count);
}

void TYClass_GraphicIO::WriteTableEntryBegin(TQuarvoDXFWriter& F, QStringView Type, quint32 Table,
                                             QStringView Subclass, const QString& Name)
{
    F.WriteString(0, Type);
    DXF_Write_SoftHandle(F);
    F.WriteString(330, Hex(Table));
    F.WriteString(100, u"AcDbSymbolTableRecord");
    F.WriteString(100, Subclass);
    F.WriteString(2, Name);
}

void TYClass_GraphicIO::DXF_Write_Tables(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer)
{
    F.WriteString(0, u"SECTION");
    F.WriteString(2, u"TABLES");
    auto empty = [&](QStringView Name) {
        quint32 table = 0;
        WriteTableBegin(F, Name, 0, table);
        if (Name == u"DIMSTYLE") F.WriteString(100, u"AcDbDimStyleTable");
        F.WriteString(0, u"ENDTAB");
    };
    empty(u"VPORT");
    DXF_Write_Table_LTYPE(F);
    DXF_Write_Table_LAYER(F);
    empty(u"STYLE");
    empty(u"VIEW");
    empty(u"UCS");
    DXF_Write_Table_APPID(F);
    empty(u"DIMSTYLE");
    // Has to be finished before DXF_Write_Blocks and DXF_Write_Entities, which read the record
    // handles stored here.
    DXF_Write_Table_BLOCK_RECORD(F, AContainer);
    F.WriteString(0, u"ENDSEC");
}

void TYClass_GraphicIO::DXF_Write_Table_LTYPE(TQuarvoDXFWriter& F)
{
    const double scale = F.ExportScale();
    quint32 table = 0;
    WriteTableBegin(F, u"LTYPE", int(std::size(kLineTypes)), table);
    for (const TLineTypeRow& t : kLineTypes) {
        WriteTableEntryBegin(F, u"LTYPE", table, u"AcDbLinetypeTableRecord", QString::fromUtf16(t.Name));
        F.WriteInt(70, 0);
        F.WriteString(3, u"");
        F.WriteInt(72, 65);
        F.WriteInt(73, qint64(t.Pattern.size()));
        double total = 0;
        for (double v : t.Pattern)
            total += std::abs(v);
        // The pattern length counts gaps as positive: DASHDOT is 30 + 20 + 10 + 20 = 80, or 8 at a
        // scale of 10. Rows without a pattern give 0 and write no dash entries.
        F.WriteReal(40, total / scale);
        for (double v : t.Pattern) {
            F.WriteReal(49, v / scale);
            F.WriteInt(74, 0);
        }
    }
    F.WriteString(0, u"ENDTAB");
}

void TYClass_GraphicIO::DXF_Write_Table_LAYER(TQuarvoDXFWriter& F)
{
    quint32 table = 0;
    WriteTableBegin(F, u"LAYER", int(FLayerOrder.size()) + 1, table);
    // Layer "0" is written first and counted by the + 1, because DXF_LayerName falls back to it.
    // BuildLayerNames reserves that name, so it cannot appear twice.
    for (const QString& name : QStringList{QStringLiteral("0")} + FLayerOrder) {
        WriteTableEntryBegin(F, u"LAYER", table, u"AcDbLayerTableRecord", name);
        F.WriteInt(70, 0);
        F.WriteInt(62, 7);
        F.WriteString(6, u"CONTINUOUS");
    }
    F.WriteString(0, u"ENDTAB");
}

void TYClass_GraphicIO::DXF_Write_Table_APPID(TQuarvoDXFWriter& F)
{
    quint32 table = 0;
    WriteTableBegin(F, u"APPID", 1, table);
    WriteTableEntryBegin(F, u"APPID", table, u"AcDbRegAppTableRecord", QStringLiteral("ACAD"));
    F.WriteInt(70, 0);
    F.WriteString(0, u"ENDTAB");
}

void TYClass_GraphicIO::DXF_Write_Table_BLOCK_RECORD(TQuarvoDXFWriter& F,
                                                     const std::vector<TY_Quarvo*>& AContainer)
{
    FBlockRecords.clear();
    std::vector<TYClass_GrfExpGroup*> blocks;
    // In flat mode the container holds elements, so only the two space records are written.
    if (BlockStructure)
        for (TY_Quarvo* item : AContainer)
            if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(item)) blocks.push_back(g);
    quint32 table = 0;
    WriteTableBegin(F, u"BLOCK_RECORD", int(blocks.size()) + 2, table);
    auto record = [&](const QString& Name) {
        // Reads the counter just before WriteTableEntryBegin uses it. This holds only while that
        // method takes exactly one handle, and takes it for the entry itself. With one layer, an
        // export reaches *MODEL_SPACE at 119, written as 77.
        const quint32 handle = DXFSoftHandle;
        WriteTableEntryBegin(F, u"BLOCK_RECORD", table, u"AcDbBlockTableRecord", Name);
        return handle;
    };
    FModelSpace = record(QStringLiteral("*MODEL_SPACE"));
    FPaperSpace = record(QStringLiteral("*PAPER_SPACE"));
    for (TYClass_GrfExpGroup* g : blocks)
        FBlockRecords.insert(g->DXFBlockName, record(g->DXFBlockName));
    F.WriteString(0, u"ENDTAB");
}

void TYClass_GraphicIO::WriteGroupContent(TQuarvoDXFWriter& F, TYClass_GrfExpGroup& Group)
{
    TYClass_GrfExpElements* elements = Group.Elements();
    for (int i = 0; i < elements->Count(); ++i) {
        TY_Quarvo* item = elements->CollectionItemClass(i);
        if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(item)) {
            // Does not descend into the nested group: the walk listed it too, so its content is
            // written by its own WriteBlock call.
            if (HasElements(*g)) g->DXF_Write(DXF_LayerName(g->GrfExpBaseInfo()->Layer()), F, DXFSoftHandle);
        } else if (auto* e = QuarvoCast<TYClass_GrfExpElement>(item)) {
            e->DXF_Write(DXF_LayerName(e->GrfExpBaseInfo()->Layer()), World, F, DXFSoftHandle);
        }
    }
}

void TYClass_GraphicIO::WriteBlock(TQuarvoDXFWriter& F, const QString& Name, const QString& Layer,
                                   quint32 Record, TYClass_GrfExpGroup* Group)
{
    F.WriteString(0, u"BLOCK");
    DXF_Write_SoftHandle(F);
    F.WriteString(330, Hex(Record));
    F.WriteString(100, u"AcDbEntity");
    F.WriteString(8, Layer);
    F.WriteString(100, u"AcDbBlockBegin");
    F.WriteString(2, Name);
    F.WriteInt(70, 0);
    // The two spaces pass null and get an empty block; the drawing's top level goes to ENTITIES
    // instead.
    if (Group) {
        // Blocks and inserts share the base point (0, 0, 0): the content
        // keeps its absolute coordinates.
        F.WriteReal(10, 0);
        F.WriteReal(20, 0);
        F.WriteReal(30, 0);
        F.WriteString(3, Name);
        // Entities written until the reset name this block record as their owner, rather than the
        // model space.
        F.SetOwnerHandle(Record);
        WriteGroupContent(F, *Group);
        F.SetOwnerHandle(0);
    }
    F.WriteString(0, u"ENDBLK");
    DXF_Write_SoftHandle(F);
    F.WriteString(330, Hex(Record));
    F.WriteString(100, u"AcDbEntity");
    F.WriteString(8, Layer);
    F.WriteString(100, u"AcDbBlockEnd");
}

void TYClass_GraphicIO::DXF_Write_Blocks(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer)
{
    F.WriteString(0, u"SECTION");
    F.WriteString(2, u"BLOCKS");
    WriteBlock(F, QStringLiteral("*MODEL_SPACE"), QStringLiteral("0"), FModelSpace, nullptr);
    WriteBlock(F, QStringLiteral("*PAPER_SPACE"), QStringLiteral("0"), FPaperSpace, nullptr);
    if (BlockStructure)
        for (TY_Quarvo* item : AContainer)
            if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(item))
                WriteBlock(F, g->DXFBlockName, DXF_LayerName(g->GrfExpBaseInfo()->Layer()),
                           FBlockRecords.value(g->DXFBlockName), g);
    F.WriteString(0, u"ENDSEC");
}

void TYClass_GraphicIO::DXF_Write_Entities(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer)
{
    F.WriteString(0, u"SECTION");
    F.WriteString(2, u"ENTITIES");
    F.SetOwnerHandle(FModelSpace);
    if (BlockStructure) {
        // Writes only the root's direct children, as deeper content already stands in BLOCKS.
        WriteGroupContent(F, *GrfExpGroup());
    } else {
        for (TY_Quarvo* item : AContainer)
            if (auto* e = QuarvoCast<TYClass_GrfExpElement>(item))
                e->DXF_Write(DXF_LayerName(e->GrfExpBaseInfo()->Layer()), World, F, DXFSoftHandle);
    }
    F.SetOwnerHandle(0);
    F.WriteString(0, u"ENDSEC");
}

void TYClass_GraphicIO::DXF_Write_OBJECTS(TQuarvoDXFWriter& F)
{
    F.WriteString(0, u"SECTION");
    F.WriteString(2, u"OBJECTS");
    F.WriteString(0, u"DICTIONARY");
    const quint32 root = DXF_Write_SoftHandle(F);
    F.WriteString(330, u"0");
    F.WriteString(100, u"AcDbDictionary");
    F.WriteString(3, u"ACAD_GROUP");
    // Reserves the handle before its dictionary exists. The loop below writes the same number as
    // group 5 without advancing the counter: a root at 200 gives 201 and 202, and 203 stays free.
    const quint32 groups = DXF_Write_SoftHandle350(F);
    F.WriteString(3, u"ACAD_MLINESTYLE");
    const quint32 styles = DXF_Write_SoftHandle350(F);
    for (quint32 d : {groups, styles}) {
        F.WriteString(0, u"DICTIONARY");
        F.WriteHex(5, d);
        F.WriteString(330, Hex(root));
        F.WriteString(100, u"AcDbDictionary");
    }
    F.WriteString(0, u"ENDSEC");
}
