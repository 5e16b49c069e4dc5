// What the frames of a log's side columns (depth scale, samples,
// groundwater, well, symbol log) share: the graphic element above the
// edited object as the few questions they ask of it, the multi-object
// group, the choice lists the element fills, and the enumeration maps that
// are no identity.
#pragma once

#include "graphics/document/element/TQuarvoChoiceList.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class QComboBox;
class QWidget;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TY_Quarvo;
class TYClass_GraphicElementar;

// The sample table's fields as the sample frames offer them.
struct TLogSampleFields {
    QStringList Names;         // from field 5 on
    QStringList NumericNames;  // numeric ones from field 3 on
    QString DefaultSignField;  // long name of the first primary sign field
};

// The graphic element nearest above a side column's parameters, as the
// frames ask it; every answer is empty or false without an element (help
// mode, an object outside any element). Tests replace it.
class TLogSideElement {
public:
    explicit TLogSideElement(TYClass_GraphicElementar* Element = nullptr) : FElement(Element) {}
    virtual ~TLogSideElement() = default;
    TYClass_GraphicElementar* Element() const { return FElement; }

    virtual bool HasElement() const { return FElement != nullptr; }
    // The element shows a loaded object.
    virtual bool HasObject() const;
    virtual bool IsPartOfMFrame() const;
    virtual bool UseAngleInGraphic() const;
    virtual QString FrameObjectNameHint(qint32 ObjectIndex) const;
    virtual void FillLogTables(TQuarvoChoiceList& List, const QString& DataSource, bool DescriptionTypes,
                               bool GroundWater) const;
    virtual QString LogTableInUse(const TQuarvoChoiceList& List, const QString& DataSource) const;
    virtual void FillWellVersions(TQuarvoChoiceList& List, const QString& Version) const;
    // Empty lists without an object.
    virtual TLogSampleFields SampleFields() const;
    // The translation type the shown object draws its samples, its well or
    // the layer table DataSource with; 0 when none is known.
    virtual quint8 SampleTRC() const;
    virtual quint8 WellTRC() const;
    virtual quint8 LayerTRC(const QString& DataSource) const;

private:
    TYClass_GraphicElementar* FElement;
};

// How a frame finds its element when it is bound.
using TLogSideElementOf = std::function<std::unique_ptr<TLogSideElement>(TY_Quarvo* Object)>;
// The nearest graphic element above Object.
TLogSideElementOf LogSideElementOfParent();

// A side column's frame: takes the element above its object whenever it is
// bound (through ElementOf, which tests replace before binding).
class TLogSideFrame : public TY3PropertyFrame {
    Q_OBJECT
public:
    using TY3PropertyFrame::TY3PropertyFrame;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    const TLogSideElement& SideElement() const { return *FElement; }

    TLogSideElementOf ElementOf = LogSideElementOfParent();

private:
    std::unique_ptr<TLogSideElement> FElement = std::make_unique<TLogSideElement>();
};

// The "current" label of a standard list: 3134 and the list's entry of the
// object's translation type, only while the stored standard is automatic
// (0) and the object's type is known and listed; else empty.
QString LogStandardLabel(const QComboBox* Box, quint8 Stored, quint8 ObjectTRC);

// The choice shown in a combo box, its selection included (no selection
// for -1); the box is filled without the user's signals mattering: the
// frames connect to `activated`.
void LogShowChoice(QComboBox* Box, const TQuarvoChoiceList& List);
// The box's items and selection as a choice list.
TQuarvoChoiceList LogChoiceOf(const QComboBox* Box);

// "Multi object frame" with "Object number:" and its edit (1 to 65000).
struct TLogMultiObjectGroup {
    TQuarvoGroupBox* GBMultiFrame = nullptr;
    TQuarvoLabel* LBIndex = nullptr;
    TQuarvoSpinEdit* EDIndex = nullptr;

    void Create(QWidget* Parent, int Left, int Top, int Width);
    // The hints of the index's object and the enabling (inside a
    // multi-object frame only).
    void Refresh(const TLogSideElement& Element, quint16 Index);
    // The typed index, clamped and rounded.
    quint16 Chosen() const;
};

// The special symbol types of the symbol log: list index 0 to 13 stores
// 16, 18 to 30 (17 is not offered); no selection stores 16. A stored code
// outside the list selects nothing (-1).
qint16 SymbolLogGroupCode(int Index);
int SymbolLogGroupIndex(qint16 Code);
inline constexpr int kSymbolLogGroupCount = 14;
// The caption of index 0 to 13.
quint32 SymbolLogGroupCaption(int Index);

// The well's text alignment to depth: the button index (0 automatic, 1 top,
// 2 centre, 3 bottom) of a stored value (out of 1-3: automatic), and back.
int WellDepthAlignButton(quint8 Stored);
// The tabular text tag: 0 automatic, 1 centred, 2 border; others automatic.
int WellTickAlignButton(quint8 Stored);
// The sample text alignment: 1 top, 2 centre, anything else bottom (3).
quint8 SampleTextAlignShown(quint8 Stored);

// A well version entry chosen: the name before the first "[" (trimmed)
// and the number in the brackets, -1 when it is none; the automatic entry
// (no brackets) gives an empty name and -1.
struct TWellVersionChoice {
    QString Name;
    qint32 Number = -1;
};
TWellVersionChoice WellVersionOf(const QString& Entry);

// A chosen field name as stored: the default sign field (compared
// ignoring case) is stored empty, so the default follows the table.
QString LogSampleFieldStored(const QString& Chosen, const QString& DefaultSignField);
