// The pure parts of the object editor's commands that lead out of the
// window: the key summary, the graphic editor's method, the outside-GIS
// command line.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the key summary depends on: the editors shown, the layer switch and
// the configured long-help key; VisibleHint gives the hint of a tag whose
// button is visible and an empty text for any other.
struct TBasShortCutInput {
    bool MaskEditor = false;
    bool Grid = false;
    bool LayerSubSwitch = false;  // the layer page with TB_SVZSub visible
    int LongHelpKey = 112;        // a key code, F1 = 112
    std::function<QString(int Tag)> VisibleHint;
};
QString BasShortCutsText(const TBasShortCutInput& AInput);

// The method the layout command starts for the node: the switch to the
// open graphic editor (48) or a new one (47).
int BasLayoutMethodIdent(bool AGraphicEditorOpen);

// The program and arguments of the "CardoShowLocation" template: split as a
// command line is (quotes keep blanks together), then "$%QUARVOROOT$",
// "*PRJ_ID*" and "*LOC_ID*" replaced (ignoring case) inside each argument,
// so that a value with blanks or ";" stays one argument. False for a
// template without a program.
bool BasCardoCommand(const QString& ATemplate, const QString& ARoot, const QString& AProjectID,
                     qint32 AObjectID, QString& AProgram, QStringList& AArguments);

// ---- The windows of other subsystems the editor opens ----
class TYClass_Database;
class TYClass_QuarvoEditObject;
class TYOM_Elementar;

// The link the document manager (method 101) gets before it starts: the
// object, or one inventory entry of it on the sample page and for a well's
// filter detail.
struct TBasDocumentLink {
    QString ProjectID;
    QString InvID;
    QString LinkName;
    quint8 LinkType = 0;  // a TADC_TreeEntryType: AdcTet_Location or AdcTet_InvId
    bool ReadOnly = false;
    TYClass_Database* Database = nullptr;
    TYOM_Elementar* DatabaseNode = nullptr;  // the database node above the editor's node
    bool CalledFromObjectEditor = true;
};
// What the document manager's window implements to take the link.
class IBasDocumentLinkTarget {
public:
    virtual ~IBasDocumentLinkTarget() = default;
    virtual void SetDocumentLink(const TBasDocumentLink& ALink) = 0;
};
// What the customer's address method's window (method 8) implements to
// take the editor's database.
class IBasDatabaseTarget {
public:
    virtual ~IBasDatabaseTarget() = default;
    virtual void SetDatabase(TYClass_Database* ADatabase) = 0;
};

// The layer-query preview of the query editors (subsystem 28): the object,
// the table shown, the current layer's position and the current layer ID;
// true with APosition the layer chosen. While none is installed the
// editor's layer-query button is disabled.
using TBasLayerQueryPreview = std::function<bool(
    TYClass_QuarvoEditObject& AObject, const QString& ATableDescriptor, int& APosition, qint32 ALayerID)>;
void SetBasLayerQueryPreview(TBasLayerQueryPreview APreview);
const TBasLayerQueryPreview& BasLayerQueryPreview();
