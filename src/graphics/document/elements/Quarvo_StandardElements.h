// What the standard elements (rectangle, text, line, circle, ellipse,
// symbol) share: their kinds as data (class ID, kind ident, name text,
// image, help topics of the element and of its parts), the steps every
// element runs after a create or load, the attribute record of lines and
// polylines with the rule that keeps an empty one out of the stream, and
// the inverting raster mode of the editor's feedback.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/records/TY_Record.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class TQuarvoDC;
class TYClass_GraphicElementar;

// One help topic: the child path from the element (no ident: the element
// itself) and its topic.
struct TStandardHelpTopic {
    std::vector<quint8> Path;
    qint32 Topic;
};

struct TStandardElementKind {
    quint16 ClassID;
    TYL_OType Kind;
    quint32 NameResource;
    qint32 ImageIndex;
    std::vector<TStandardHelpTopic> HelpTopics;
};

// The kinds of the standard elements; null for another class ID.
const TStandardElementKind* StandardElementKind(quint16 ClassID);

// Sets Ident to the kind: every created or loaded element carries its kind,
// whatever a file said.
void StandardSetKind(TYClass_GraphicElementar& Element, const TStandardElementKind& Kind);
// The help topics of the element and of its parts (a missing part is left out).
void StandardInitHelp(TYClass_GraphicElementar& Element, const TStandardElementKind& Kind);
// ElementName when not empty, else the kind's name text.
QString StandardUserClassName(const TYClass_GraphicElementar& Element, const TStandardElementKind& Kind);

// ---- The attribute record -------------------------------------------------------------------------

enum TGraphicAttributeType : qint32 { gat_None = 0, gat_Area = 1, gat_Line = 2 };

#define TYClass_GraphicElementAttributes_ITEMS(X)                                                            \
    X(CHILD, 1, TYClass_Record, AttributeRecord, "AttributeRecord")

// The user's attribute values of one line or polyline, in the structure the
// owning graphic defines for attributes.
class TYClass_GraphicElementAttributes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicElementAttributes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicElementAttributes)
    // A record stored as another class than a record starts empty.
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 71; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // The record holds no value.
    bool IsEmpty() const;
    void Clear();

    // Run time: 1 an area (closed polygon), 2 a line.
    qint32 AttributeType = gat_None;
};

// Keeps an empty attribute child out of the stream: Take (from
// BeforeTGStore) removes it from the owner's items, Restore (from
// AfterTGStore, which also runs when writing fails) puts it back where it
// was. The owner's destructor frees a child that is still held.
class TSavedAttributes {
public:
    void Take(TY_Quarvo& Owner, TYClass_GraphicElementAttributes* Attributes);
    void Restore(TY_Quarvo& Owner);
    bool Holds() const { return bool(FSaved); }

private:
    QuarvoPtr<TY_Object> FSaved;
    int FIndex = -1;
};

// ---- Feedback ----------------------------------------------------------------------------------

// The editor's feedback inverts what is below it on raster devices
// (NOT-XOR: drawn twice it is gone); the device's state comes back on
// every path. Other devices draw it as it is (the editor paints it as an
// overlay there).
class TFeedbackRasterGuard {
public:
    explicit TFeedbackRasterGuard(TQuarvoDC& DC);
    ~TFeedbackRasterGuard();
    TFeedbackRasterGuard(const TFeedbackRasterGuard&) = delete;
    TFeedbackRasterGuard& operator=(const TFeedbackRasterGuard&) = delete;

private:
    TQuarvoDC& FDC;
    int FLevel;
};

// Rounded to the nearest integer, halves to the even neighbour, within 32 bits.
qint32 RoundEven32(double Value);
qint32 Clamp32(qint64 Value);

// A data source that names a frame query ("-> " and the query's name)
// follows the query's renaming from OldName to NewName (an empty OldName
// renames nothing); its name then goes to List when one is given.
void HandleFrameQueryName(QString& QueryName, const QString& OldName, const QString& NewName,
                          QStringList* List);
