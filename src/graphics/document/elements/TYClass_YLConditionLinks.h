// Condition links: an element carries an ordered list of them instead of
// one portal link. Each pairs a link with a condition on the element's
// record or cell text and a font colour; the first whose condition holds
// gives the element its link and the colour of its text. A condition that
// cannot be parsed or evaluated is false, and the next link is tried:
// finding the link never raises.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Quarvo_FieldType.h"
#include "graphics/document/elements/TYClass_YLLink.h"

class TYClass_QuarvoTree;
class TYClass_Record;
class TYClass_TableStructure;

enum Tcltype : quint8 { tcl_withoutcondition = 0, tcl_recordcondition = 1, tcl_resultcondition = 2 };

#define TYClass_YLConditionLink_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, ConditionLinkName, SetConditionLinkName, "ConditionLinkName")     \
    X(ENUM, 2, TY_PropertyByte, Tcltype, ConditionLinkType, SetConditionLinkType, "ConditionLinkType")       \
    X(VALUE, 3, TY_PropertyString, String, Condition, SetCondition, "Condition")                             \
    X(VALUE, 4, TY_PropertyByte, Byte, CellTextFormat, SetCellTextFormat, "CellTextFormat")                  \
    X(CHILD_AT, 5, TYClass_YLLink, 1, YLLink, "YLLink")                                                      \
    X(VALUE, 6, TY_PropertyInt32, Int32, FontColor, SetFontColor, "FontColor")

class TYClass_YLConditionLink : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLConditionLink, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLConditionLink)
    void InitProperties() override;
    // "<n>.) <name>", or the first 15 characters of the condition and "...".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 177; }
    // The reduced frames under a map layout, a time-line axis or a picture.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // How the cell text is compared: 2 a number, 4 a date, 8 a date and
    // time, any other value text.
    TQuarvoFieldType CellFieldType() const;
    // Whether a go-to-page link leads anywhere from the current page;
    // every other link does.
    bool CheckCanGoToPage() const;
    // Whether the condition holds (never raises).
    bool ConditionHolds(const QString& AConditionText, const TYClass_Record* DS,
                        const TYClass_TableStructure* TableStructure, qint32 CurrentObjectCount) const;
    // "Calculated parameters" with "Cell contents" and "Object count".
    void BuildCellTextParameters(TYClass_QuarvoTree* Tree) const;
};

// The reduced property frames of a condition link are registered under
// these keys.
class TYFrame_YLConditionLink_Simple : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_YLConditionLink_Simple, TY_Quarvo)
};
class TYFrame_YLConditionLink_NameOnly : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_YLConditionLink_NameOnly, TY_Quarvo)
};

#define TYClass_YLConditionLinks_ITEMS(X) X(COLLECTION, TYClass_YLConditionLink, "")

class TYClass_YLConditionLinks : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLConditionLinks, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLConditionLinks)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 253; }
    // All buttons; at most one item under a time-line axis.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YLConditionLink* Item(int Index) const { return At<TYClass_YLConditionLink>(Index); }

    // The first condition link, in list order, that passes; null when none.
    TYClass_YLConditionLink* FindTrueCondition(const QString& AConditionText, const TYClass_Record* DS,
                                               const TYClass_TableStructure* TableStructure,
                                               qint32 CurrentObjectCount) const;
    // The fields of the record conditions, then those of each link.
    void AddQueryFieldNames(QStringList& List) const;
};

#define TYClass_YLPortalLink_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(CHILD_AT, 2, TYClass_YLConditionLinks, 1, YLConditionLinks, "YLConditionLinks")

// The portal link of a picture: its condition links and the 1-based number
// of the frame object it refers to.
class TYClass_YLPortalLink : public TYClass_YLLinkPart {
    QUARVO_CLASS(TYClass_YLPortalLink, TYClass_YLLinkPart)
    QUARVO_ITEMS(TYClass_YLPortalLink)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 253; }
};
