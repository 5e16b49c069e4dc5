// The DXF file of a graphic: the export model that drawing the graphic for
// DXF filled (a tree of export groups and elements under GrfExpGroup) is
// written with the graphic's layers as an ASCII DXF file: HEADER, TABLES
// (line types, layers, the application ID and the block records), BLOCKS
// (one per export group in block mode), ENTITIES and OBJECTS.
//
// The file is written through QSaveFile: the body is built in memory first
// and the header, whose handle seed must lie above every handle the body
// used, is written last, so that a failed export keeps the old file. Every
// table, entry, block and entity names its owner (group 330), so that
// readers need not repair the file. The group codes, numbers (locale-free,
// every integer digit) and texts (code page 1252, other characters as
// \U+XXXX) come from the one DXF writer of the graphic basics.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TQuarvoDXFWriter.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/document/TYClass_Layers.h"

#include <QHash>
#include <QString>

#include <vector>

#define TYClass_GraphicIO_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_GraphicLayers, GraphicLayers, "GraphicLayers")                                       \
    X(CHILD, 2, TYClass_GrfExpGroup, GrfExpGroup, "GrfExpGroup")

class TYClass_GraphicIO : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicIO, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicIO)

public:
    void InitProperties() override;

    // The export options: scale and solids from the editor options when
    // the object is made; tests and callers may set them.
    TDXFWriteOptions Options = TDXFWriteOptions::FromEditorOptions();
    // "DXFExportBlockStructure": groups become blocks (else every export
    // element stands in ENTITIES).
    bool BlockStructure = true;
    // The world of the export: its rectangle gives $LIMMIN and $LIMMAX.
    TWO_System World = TWO_System::CreatePage(2100, 2970);

    // Writes the whole file from GraphicLayers, GrfExpGroup and World.
    // An existing file is replaced only when everything was written; a
    // failure raises EQuarvoError 1709 naming the file and keeps the old one.
    void ExportToDXF(const QString& FileName);

    // The blocks (block mode: the export groups with elements, depth
    // first, each named) or every export element (flat mode), and the
    // handle seed of the walk.
    void GetLinearExportGroups(std::vector<TY_Quarvo*>& AContainer);

    // The sections and tables, in the file's order.
    void DXF_Write_Header(TQuarvoDXFWriter& F);
    void DXF_Write_Tables(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer);
    void DXF_Write_Table_LTYPE(TQuarvoDXFWriter& F);
    void DXF_Write_Table_LAYER(TQuarvoDXFWriter& F);
    void DXF_Write_Table_APPID(TQuarvoDXFWriter& F);
    void DXF_Write_Table_BLOCK_RECORD(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer);
    void DXF_Write_Blocks(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer);
    void DXF_Write_Entities(TQuarvoDXFWriter& F, const std::vector<TY_Quarvo*>& AContainer);
    void DXF_Write_OBJECTS(TQuarvoDXFWriter& F);
    // Group 5 (350) with the next handle in hexadecimal; returns it.
    quint32 DXF_Write_SoftHandle(TQuarvoDXFWriter& F);
    quint32 DXF_Write_SoftHandle350(TQuarvoDXFWriter& F);

    // The DXF name of the layer of that number, "0" when there is none.
    // Names are unique in the file (ignoring case, as readers compare
    // them) and never empty: a name taken already, also by the layer "0",
    // gets "_2", "_3", ...; an empty one is "LAYER_<number>".
    QString DXF_LayerName(qint32 ANumber) const;

    // Run time: the next handle and the seed of $HANDSEED.
    quint32 DXFSoftHandle = 100;
    quint32 HandSeed = 100;

private:
    void BuildLayerNames();
    void WalkGroup(TYClass_GrfExpGroup& Group, std::vector<TY_Quarvo*>& AContainer, int& BlockNumber);
    void WriteTableBegin(TQuarvoDXFWriter& F, QStringView Name, int Count, quint32& TableHandle);
    void WriteTableEntryBegin(TQuarvoDXFWriter& F, QStringView Type, quint32 Table, QStringView Subclass,
                              const QString& Name);
    void WriteGroupContent(TQuarvoDXFWriter& F, TYClass_GrfExpGroup& Group);
    void WriteBlock(TQuarvoDXFWriter& F, const QString& Name, const QString& Layer, quint32 Record,
                    TYClass_GrfExpGroup* Group);

    // Number -> DXF name of the layers of GraphicLayers, made at export.
    QHash<qint32, QString> FLayerNames;
    QStringList FLayerOrder;
    // The block-record handle of each block name, and the model space's.
    QHash<QString, quint32> FBlockRecords;
    quint32 FModelSpace = 0;
    quint32 FPaperSpace = 0;
};
